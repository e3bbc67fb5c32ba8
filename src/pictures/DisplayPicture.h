#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "gdi/DibBuffer.h"
#include "pictures/PictureShare.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class CDC;

// The picture that editor objects and panes draw: an image file or a
// picture of the language library, or, for the default text (string 62699),
// a plain colour fill. Loading fails silently (IsLoaded is then false),
// except that a shortage of memory shows the out-of-memory box. Pictures
// with transparent pixels (GIF, PNG) are drawn over what lies beneath.
// Move-only; the decoded pixels may be shared with other pictures of the
// same file (they are never changed).
class CDisplayPicture {
public:
    CDisplayPicture() = default;
    CDisplayPicture(const CDisplayPicture&) = delete;
    CDisplayPicture& operator=(const CDisplayPicture&) = delete;
    CDisplayPicture(CDisplayPicture&&) = default;
    CDisplayPicture& operator=(CDisplayPicture&&) = default;

    // The kind of the built-in pictures that LoadByName falls back to.
    static constexpr const char* kBuiltInKind = "gif";

    // The default text: colour mode with `colour`; else LoadFromFile. True
    // when IsLoaded afterwards.
    bool LoadOrFill(const CString& name, COLORREF colour);
    // The default text: the built-in picture `resourceId`; else LoadFromFile.
    bool LoadByName(const CString& name, int resourceId);
    // Each load replaces what was held, colour mode included.
    bool LoadFromFile(const CString& path);
    // The same, taking the pixels from `share`, which decodes each file once.
    bool LoadFromFile(const CString& path, CPictureShare& share);
    // A picture of the resource module ("gif", "bitmap").
    bool LoadFromResource(int id, const std::string& kind);

    // Colour mode fills the rectangle; a picture is stretched into it.
    void Draw(CDC& dc, const CRect& rect) const;
    // The part of the picture that starts at `sourceTopLeft` (from the
    // picture's top left) drawn unscaled into `destination`; colour mode
    // fills the destination.
    void DrawPart(CDC& dc, const CRect& destination, CPoint sourceTopLeft) const;

    // True in colour mode or while a picture is held.
    bool IsLoaded() const { return m_colourMode || m_picture; }
    bool IsColourMode() const { return m_colourMode; }
    COLORREF GetColour() const { return m_colour; }
    // The picture's size in pixels; 0 without a picture (also in colour mode).
    int GetWidth() const { return m_picture ? m_picture->pixels.Width() : 0; }
    int GetHeight() const { return m_picture ? m_picture->pixels.Height() : 0; }
    // Whether both show the very same decoded pixels.
    bool SharesPixelsWith(const CDisplayPicture& other) const { return m_picture && m_picture == other.m_picture; }
    void Release();

private:
    bool LoadFromBytes(std::span<const std::uint8_t> bytes);
    void DrawPicture(CDC& dc, const CRect& area, const std::function<void(CDC&, const CDibBuffer&)>& draw) const;

    std::shared_ptr<const CDecodedPicture> m_picture; // null without a picture
    bool m_colourMode = false;
    COLORREF m_colour = 0;
};
