/*
 * Holds the one current resource source and routes the window layer's lookups to it. The Get forms
 * call their Find form and pass the result through Required, which turns null into an exception;
 * the other lookups report absence by null or an empty string. A source must be set before a Get
 * form can succeed.
 */
#include "ui/ResourceSource.h"

#include "res/ResourceLibrary.h"

#include <atomic>

namespace {

// Atomic so that one thread can read the pointer while another sets it; it does not keep the
// source alive.
std::atomic<const CResourceSource*> g_source{nullptr};

template <typename T>
const T& Required(const T* found, const char* kind, int id)
{
    // A missing dialog 42 throws with the text "dialog 42".
    if (!found)
        throw ResourceError(std::string(kind) + " " + std::to_string(id));
    return *found;
}

} // namespace

void SetResourceSource(const CResourceSource* source)
{
    g_source = source;
}

const CResourceSource* GetResourceSource()
{
    return g_source;
}

const CDialogTemplate* FindDialogTemplate(int id)
{
    // Read once into a local, so the null test and the call use the same source even if it is
    // replaced in between.
    const CResourceSource* source = g_source;
    return source ? source->FindDialog(id) : nullptr;
}

const CMenuTemplate* FindMenuTemplate(int id)
{
    const CResourceSource* source = g_source;
    return source ? source->FindMenu(id) : nullptr;
}

const CToolbarTemplate* FindToolbarTemplate(int id)
{
    const CResourceSource* source = g_source;
    return source ? source->FindToolbar(id) : nullptr;
}

const CDialogTemplate& GetDialogTemplate(int id)
{
    return Required(FindDialogTemplate(id), "dialog", id);
}

const CMenuTemplate& GetMenuTemplate(int id)
{
    return Required(FindMenuTemplate(id), "menu", id);
}

const CToolbarTemplate& GetToolbarTemplate(int id)
{
    return Required(FindToolbarTemplate(id), "toolbar", id);
}

const CPictureResource* FindPictureResource(const std::string& kind, int id)
{
    const CResourceSource* source = g_source;
    return source ? source->FindPicture(kind, id) : nullptr;
}

const CPictureResource* FindPictureResource(const std::string& kind, const std::string& name)
{
    const CResourceSource* source = g_source;
    return source ? source->FindPicture(kind, name) : nullptr;
}

CString LoadUiString(int id)
{
    const CResourceSource* source = g_source;
    const CString* text = source ? source->FindString(id) : nullptr;
    return text ? *text : CString();
}
