#pragma once

#include "base/CString.h"

// The skins shipped in the program's skin folder, each of its own window size
// and look: "harbour" (640 x 480), "night" (800 x 600) and "meadow"
// (1024 x 640). Together they hold every kind of element and the 17 kinds of
// button. Each is written as <name>.sk with its image folder and preview into
// `skinFolder`, from the pictures of tools/draw-skins.py in `pictureFolder`.
void MakeHarbourSkin(const CString& pictureFolder, const CString& skinFolder);
void MakeNightSkin(const CString& pictureFolder, const CString& skinFolder);
void MakeMeadowSkin(const CString& pictureFolder, const CString& skinFolder);
