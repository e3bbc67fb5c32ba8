#pragma once

#include "base/CString.h"
#include "xml/ProjectionKind.h"

#include <vector>

class CFolderServices;
class CScenePageServices;
class CTourProject;

// The largest picture a scene may have, in pixels.
constexpr int kMaxScenePictureWidth = 8000;
constexpr int kMaxScenePictureHeight = 4000;

// Adds the pictures at `paths`, in their order, as scenes of `kind` at the
// end of the project's scene array, each with the default view of its kind,
// its file title as its name, the fade transition and a link-map node. The
// folder of every path becomes the last image folder. A path that is already
// a scene (compared exactly) is skipped quietly; a picture that does not
// load, or is wider than 8000 or higher than 4000 pixels, is skipped after
// its box. Answers the image paths of the scenes added.
std::vector<CString> ImportScenePictures(CTourProject& project, const std::vector<CString>& paths, EProjectionKind kind,
                                         CFolderServices& folders, CScenePageServices& pages);
