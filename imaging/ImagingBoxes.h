#pragma once

#include "platform/base/CString.h"

#include <functional>

// The task-modal boxes that scenes, renderers and transitions raise, in one
// place.

// "EM300: Out of Memory!" under the title "Out of Memory".
void ShowImagingOutOfMemory();

// A scene picture that could not be loaded: the text of string `textId`, the
// path and the text of string `tailId` joined without separators, under the
// title of string `titleId`.
void ShowImagingPictureError(int textId, const CString& path, int tailId, int titleId);

// Where the boxes go until the shell's task-modal boxes take them over: tests
// install a recorder; without one a box is not shown.
struct CImagingBox {
    CString text;
    CString caption;
};
using ImagingBoxSink = std::function<void(const CImagingBox&)>;
void SetImagingBoxSink(ImagingBoxSink sink);
