#pragma once

#include "base/CString.h"
#include "base/ScopedRegistration.h"
#include "res/ResourceTypes.h"

#include <string>

// Where the window layer finds its templates, strings and pictures. The
// program sets the resource module's source (CModuleResourceSource) at
// start-up; tests set one that holds templates they build themselves.
class CResourceSource {
public:
    virtual ~CResourceSource() = default;

    virtual const CString* FindString(int id) const = 0;
    virtual const CDialogTemplate* FindDialog(int id) const = 0;
    virtual const CMenuTemplate* FindMenu(int id) const = 0;
    virtual const CToolbarTemplate* FindToolbar(int id) const = 0;
    // Kinds: "bitmap", "icon", "cursor", "gif".
    virtual const CPictureResource* FindPicture(const std::string& kind, int id) const = 0;
    virtual const CPictureResource* FindPicture(const std::string& kind, const std::string& name) const = 0;
};

// The source that the window layer's lookups by id use. Set on the
// user-interface thread before any window is made; `source` must outlive
// its use (null clears it).
void SetResourceSource(const CResourceSource* source);
const CResourceSource* GetResourceSource();
// Installs a source for the life of the scope, then the previous one.
using CScopedResourceSource = CScopedRegistration<const CResourceSource, &GetResourceSource, &SetResourceSource>;

// Lookups in the current source. The Get forms throw ResourceError naming
// the kind and the id; LoadUiString gives "" for a missing string, as a
// missing string leaves a text empty; the Find forms give null. Without a
// source nothing is found.
const CDialogTemplate* FindDialogTemplate(int id);
const CMenuTemplate* FindMenuTemplate(int id);
const CToolbarTemplate* FindToolbarTemplate(int id);
const CDialogTemplate& GetDialogTemplate(int id);
const CMenuTemplate& GetMenuTemplate(int id);
const CToolbarTemplate& GetToolbarTemplate(int id);
const CPictureResource* FindPictureResource(const std::string& kind, int id);
const CPictureResource* FindPictureResource(const std::string& kind, const std::string& name);
CString LoadUiString(int id);
