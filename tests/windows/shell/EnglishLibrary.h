#pragma once

// The English language library as the program's resource module and the
// window layer's resource source, for the life of the object.
#include "res/ResourceLibrary.h"
#include "ui/ModuleResourceSource.h"

#include <string>

class CEnglishLibrary {
public:
    CEnglishLibrary() { SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang")); }
    ~CEnglishLibrary() { SetResourceModule(nullptr); }
    CEnglishLibrary(const CEnglishLibrary&) = delete;
    CEnglishLibrary& operator=(const CEnglishLibrary&) = delete;

private:
    CModuleResourceSource m_source;
    CScopedResourceSource m_scope{m_source};
};
