#pragma once

#include "ui/ResourceSource.h"

// The resource source over the resource module (the loaded language
// library, GetResourceModule()). The program installs one with
// SetResourceSource at start-up, after it has set the resource module.
// Nothing else in the window layer refers to the module directly.
class CModuleResourceSource : public CResourceSource {
public:
    const CString* FindString(int id) const override;
    const CDialogTemplate* FindDialog(int id) const override;
    const CMenuTemplate* FindMenu(int id) const override;
    const CToolbarTemplate* FindToolbar(int id) const override;
    const CPictureResource* FindPicture(const std::string& kind, int id) const override;
    const CPictureResource* FindPicture(const std::string& kind, const std::string& name) const override;
};
