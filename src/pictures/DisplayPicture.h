#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "gdi/DibBuffer.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class CDC;

// The picture that editor objects and panes draw: an image file or a
// picture of the language library, or, for the default text (string 62699),
// a plain colour fill. Loading fails silently (IsLoaded is then false),
// except that a shortage of memory shows the out-of-memory box. Pictures
// with transparent pixels (GIF, PNG) are drawn over what lies beneath.
// Move-only.
class CDisplayPicture {
public:
    // The kind of the built-in pictures that LoadByName falls back to.
    static constexpr const char* kBuiltInKind = "gif";

    // The default text: colour mode with `colour`; else LoadFromFile. True
    // when IsLoaded afterwards.
    bool LoadOrFill(const CString& name, COLORREF colour);
    // The default text: the built-in picture `resourceId`; else LoadFromFile.
    bool LoadByName(const CString& name, int resourceId);
    // Each load replaces what was held, colour mode included.
    bool LoadFromFile(const CString& path);
    // A picture of the resource module ("gif", "bitmap").
    bool LoadFromResource(int id, const std::string& kind);

    // Colour mode fills the rectangle; a picture is stretched into it.
    void Draw(CDC& dc, const CRect& rect) const;
    // The part of the picture that starts at `sourceTopLeft` (from the
    // picture's top left) drawn unscaled into `destination`; colour mode
    // fills the destination.
    void DrawPart(CDC& dc, const CRect& destination, CPoint sourceTopLeft) const;

    // True in colour mode or while a picture is held.
    bool IsLoaded() const { return m_colourMode || !m_pixels.IsEmpty(); }
    bool IsColourMode() const { return m_colourMode; }
    COLORREF GetColour() const { return m_colour; }
    // The picture's size in pixels; 0 without a picture (also in colour mode).
    int GetWidth() const { return m_pixels.Width(); }
    int GetHeight() const { return m_pixels.Height(); }
    void Release();

private:
    bool LoadFromBytes(std::span<const std::uint8_t> bytes);
    void DrawPicture(CDC& dc, const CRect& area, const std::function<void(CDC&, const CDibBuffer&)>& draw) const;

    CDibBuffer m_pixels; // premultiplied by m_alpha when that is not empty
    CDibBuffer m_alpha;
    bool m_colourMode = false;
    COLORREF m_colour = 0;
};
