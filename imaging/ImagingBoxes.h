#pragma once

#include "platform/base/CString.h"

// The task-modal boxes that scenes, renderers and transitions raise, in one
// place.

// "EM300: Out of Memory!" under the title "Out of Memory".
void ShowImagingOutOfMemory();

// A scene picture that could not be loaded: the text of string `textId`, the
// path and the text of string `tailId` joined without separators, under the
// title of string `titleId`; an error box.
void ShowImagingPictureError(int textId, const CString& path, int tailId, int titleId);
