#pragma once

#include "base/CString.h"

// The task-modal boxes that scenes, renderers, transitions and the viewer
// raise, in one place.

// "EM300: Out of Memory!" under the title "Out of Memory".
void ShowImagingOutOfMemory();

// A scene picture that could not be loaded, an error box: the text of one
// string, the path and the text of another joined without separators. A file
// that cannot be opened: strings 62818 and 62844 under the title 62819; one
// that cannot be decoded: 62816 and 62843 under 62817.
void ShowImagingMissingPicture(const CString& path);
void ShowImagingUndecodablePicture(const CString& path);
