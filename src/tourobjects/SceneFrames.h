#pragma once

#include "base/CString.h"

class CDrawing;

// The keyframes of the author's tour paths that show one scene, found in the
// project's keyframe drawing. The first row (y 0) is the automatic path,
// which the tour-path page rebuilds from the scene list by itself, and the
// time cursor is no keyframe: both are left out.

// Whether a keyframe outside the first row has that image path.
bool IsSceneUsed(const CDrawing& keyframes, const CString& imagePath);
// Removes (and deletes) every keyframe outside the first row with that image
// path; answers how many went.
int RemoveSceneFrames(CDrawing& keyframes, const CString& imagePath);
