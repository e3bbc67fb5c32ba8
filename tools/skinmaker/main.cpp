// The skin maker: writes the shipped skins.
//   qm_skinmaker LANGUAGE_LIBRARY PICTURE_FOLDER SKIN_FOLDER
// LANGUAGE_LIBRARY is English.lang (the skins take its default texts),
// PICTURE_FOLDER holds what tools/draw-skins.py drew, and SKIN_FOLDER gets
// <name>.sk, <name>/ and <name>/_PREVIEW.SKP for each skin. Run through
// tools/make-skins.sh.

#include "res/ResourceLibrary.h"
#include "tools/skinmaker/ShippedSkins.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LANGUAGE_LIBRARY PICTURE_FOLDER SKIN_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        SetResourceModule(CResourceLibrary::Load(argv[1]));
        const CString pictures(argv[2]);
        const CString skins(argv[3]);
        MakeHarbourSkin(pictures, skins);
        MakeNightSkin(pictures, skins);
        MakeMeadowSkin(pictures, skins);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qm_skinmaker: %s\n", e.what());
        return 1;
    }
    SetResourceModule(nullptr);
    return 0;
}
