#include "tests/fuzz/FuzzSupport.h"

#include "res/ResourceLibrary.h"

void FuzzUseEnglishLibrary()
{
    static const bool loaded = [] {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        return true;
    }();
    (void)loaded;
}
