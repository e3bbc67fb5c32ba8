#pragma once

#include "base/CString.h"
#include "base/Size.h"

class CDisplayPicture;
class CTourProject;

// The pixel size of the picture at `path` as the design views see it: the
// size the project keeps for the scene with that image path, else the
// size of `loaded` when it holds that file already (null: none does), else
// the file's, loaded for the question (0 x 0 when it does not load). A null
// project knows no scene.
CSize PictureSizeOf(const CTourProject* project, const CString& path, const CDisplayPicture* loaded = nullptr,
                    const CString& loadedPath = {});
