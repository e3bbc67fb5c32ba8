/*
 * Answers resource lookups by passing each one to the library that GetResourceModule returns at
 * that moment. The object keeps no pointer of its own, so a lookup made after the module changes
 * goes to the new one. With no module set, each lookup gives null, the same result the interface
 * uses for a missing resource.
 */
#include "ui/ModuleResourceSource.h"

#include "res/ResourceLibrary.h"

const CString* CModuleResourceSource::FindString(int id) const
{
    const CResourceLibrary* module = GetResourceModule();
    return module ? module->FindString(id) : nullptr;
}

const CDialogTemplate* CModuleResourceSource::FindDialog(int id) const
{
    const CResourceLibrary* module = GetResourceModule();
    return module ? module->FindDialog(id) : nullptr;
}

const CMenuTemplate* CModuleResourceSource::FindMenu(int id) const
{
    const CResourceLibrary* module = GetResourceModule();
    return module ? module->FindMenu(id) : nullptr;
}

const CToolbarTemplate* CModuleResourceSource::FindToolbar(int id) const
{
    const CResourceLibrary* module = GetResourceModule();
    return module ? module->FindToolbar(id) : nullptr;
}

const CPictureResource* CModuleResourceSource::FindPicture(const std::string& kind, int id) const
{
    const CResourceLibrary* module = GetResourceModule();
    return module ? module->FindPicture(kind, id) : nullptr;
}

const CPictureResource* CModuleResourceSource::FindPicture(const std::string& kind, const std::string& name) const
{
    const CResourceLibrary* module = GetResourceModule();
    return module ? module->FindPicture(kind, name) : nullptr;
}
