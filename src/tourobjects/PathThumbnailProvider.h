#pragma once

#include "gdi/Bitmap.h"

class CPathFrame;

// Makes the thumbnail of a keyframe: the view of its scene at its pan, tilt
// and field of view, as the tour-path viewer would show it at the keyframe's
// time. A keyframe asks while it draws, so an implementation renders off the
// screen and never repaints a window.
class CPathThumbnailProvider {
public:
    virtual ~CPathThumbnailProvider() = default;

    // A bitmap of `width` x `height` pixels; one that is not created when
    // none can be made.
    virtual CBitmap MakeThumbnail(const CPathFrame& frame, int width, int height) = 0;
};
