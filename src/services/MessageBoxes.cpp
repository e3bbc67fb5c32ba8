/*
 * Builds message texts and passes them to one presenter, or prints them to standard error when
 * there is none. The ordinary functions take an owner and fall back to the main window; the
 * task-modal ones use a shared owner guarded by a mutex and fall back to the focus window.
 */
#include "services/MessageBoxes.h"

#include "res/ResourceLibrary.h"
#include "res/StringIds.h"
#include "services/MessageBoxButtons.h"

#include <cstdio>
#include <mutex>

const char* const kOutOfMemoryText = "EM300: Out of Memory!";
const char* const kOutOfMemoryCaption = "Out of Memory";
// Held as a literal because it reports that no language library could be loaded, the case in which
// there are no string resources to take it from.
const char* const kLanguageLibraryMissingText =
    "EM060: Fail to start Quillmarch because the resource file of language is lost, please reinstall Quillmarch.";
const char* const kLanguageLibraryMissingCaption = "Language";

namespace {

// The task-modal owner: written by the user-interface thread before a publish
// run and by the worker at its end, read by both.
std::mutex g_ownerMutex;
CWnd* g_owner = nullptr;

int Present(CWnd* owner, const CString& text, const CString& caption, unsigned type)
{
    CMessageBoxPresenter* presenter = GetMessageBoxPresenter();
    if (!presenter) {
        std::fprintf(stderr, "%s: %s\n", caption.GetString(), text.GetString());
        // Nobody can answer here, so the caller gets the button that agrees to nothing: a YESNO
        // question comes back as No, never as Yes.
        return DeclineButtonOf(type);
    }
    return presenter->Show(owner, text, caption, type);
}

CWnd* OwnerOrMainWindow(CWnd* owner)
{
    if (owner)
        return owner;
    CMessageBoxPresenter* presenter = GetMessageBoxPresenter();
    return presenter ? presenter->MainWindow() : nullptr;
}

} // namespace

CString FormatErrorText(int errorNumber, const CString& text)
{
    CString result;
    // The precision pads the number with zeros to three digits: 57 becomes "EM057: " and 300
    // becomes "EM300: ".
    result.Format("EM%.3d: %s", errorNumber, text.GetString());
    return result;
}

int ShowMessageBox(int captionId, int textId, unsigned type, CWnd* owner)
{
    return Present(OwnerOrMainWindow(owner), LoadResString(textId), LoadResString(captionId), type);
}

int ShowErrorMessage(int captionId, int textId, unsigned type, CWnd* owner, int errorNumber)
{
    return Present(OwnerOrMainWindow(owner), FormatErrorText(errorNumber, LoadResString(textId)),
                   LoadResString(captionId), type);
}

int ShowOutOfMemoryMessage(CWnd* owner)
{
    return ShowMessageBox(IDS_OUT_OF_MEMORY_CAPTION, IDS_OUT_OF_MEMORY_TEXT, mb::ICONERROR, owner);
}

void SetMessageBoxOwner(CWnd* owner)
{
    std::lock_guard lock(g_ownerMutex);
    g_owner = owner;
}

CWnd* GetMessageBoxOwner()
{
    std::lock_guard lock(g_ownerMutex);
    return g_owner;
}

int TaskModalMessageBox(unsigned type, const CString& text, const CString& caption)
{
    // The lock is not held while the presenter runs: asking it may wait for
    // the user-interface thread, which may be setting the owner.
    CWnd* owner = GetMessageBoxOwner();
    CMessageBoxPresenter* presenter = GetMessageBoxPresenter();
    // The stored owner may have been destroyed since it was set, so it is used only while the
    // presenter still knows it as a window. Without a presenter the check is skipped, as Present
    // then prints and ignores the owner.
    if (presenter && !(owner && presenter->IsWindow(owner)))
        owner = presenter->FocusWindow();
    return Present(owner, text, caption, type | mb::TASKMODAL);
}

int TaskModalMessageBoxIds(unsigned type, int textId, int captionId)
{
    return TaskModalMessageBox(type, LoadResString(textId), LoadResString(captionId));
}

int ShowTaskModalOutOfMemoryMessage()
{
    return TaskModalMessageBox(mb::OK | mb::ICONERROR, kOutOfMemoryText, kOutOfMemoryCaption);
}

int ShowLanguageLibraryMissingMessage()
{
    // Calls Present directly with a null owner, bypassing the main-window fallback, so the box
    // does not depend on a main window existing at start-up.
    return Present(nullptr, kLanguageLibraryMissingText, kLanguageLibraryMissingCaption, mb::OK | mb::ICONERROR);
}
