#pragma once

#include "platform/base/CString.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"

class CDC;

// A picture as drawables and the design view draw it: a picture file, or a
// plain colour in place of one. The editors' display picture is handed in
// through this interface, so that the surface does not depend on how
// pictures are decoded.
class CSurfacePicture {
public:
    virtual ~CSurfacePicture() = default;

    // Loads the file; a file that cannot be read or decoded leaves no
    // picture.
    virtual void LoadFromFile(const CString& path) = 0;
    virtual void Release() = 0;
    virtual bool IsLoaded() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    // The whole picture into the rectangle: stretched to it, or else at its
    // own size from the rectangle's top left, clipped to the rectangle.
    virtual void Draw(CDC& dc, const CRect& rect, bool stretch) const = 0;
    // The part of the picture that starts at `source` (counted from its top
    // left) unscaled into the destination rectangle.
    virtual void DrawPart(CDC& dc, const CRect& destination, CPoint source) const = 0;
};
