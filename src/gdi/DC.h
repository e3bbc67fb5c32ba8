#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "gdi/Bitmap.h"
#include "gdi/Brush.h"
#include "gdi/DibBuffer.h"
#include "gdi/DibFilter.h"
#include "gdi/Font.h"
#include "gdi/Pen.h"
#include "gdi/PixelView.h"
#include "gdi/TextMetric.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CFontFace;
class CRaster;
class CTextRun;

// GetPixel's answer for a point outside the pixels.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A device context: it draws into the pixels of the bitmap selected into it
// (a cairo RGB24 image surface) or straight into a 24-bit DIB buffer, with the
// platform's state model and pixel rules.
//
// State: the pen, brush, font and bitmap selected stay until changed; a new
// context has a black cosmetic pen, a white brush, the system font, black
// text on an opaque white background, TA_LEFT | TA_TOP, a viewport origin of
// (0, 0) and no clipping. SelectObject answers the object it replaces, so
// that the caller can select it back; SaveDC and RestoreDC keep and bring
// back the whole state, the selected bitmap included.
//
// Pixel rules: Rectangle and Ellipse leave out the right and bottom edge of
// their box and fill with the current brush; with a null pen they fill a box
// one pixel smaller on the right and bottom. LineTo leaves out its end pixel.
// Cosmetic pens are exactly one pixel wide; nothing but text is
// antialiased. Coordinates are logical: the viewport origin is added to
// every coordinate to get the pixel. Every drawing call is clipped to the
// pixels and to the clip rectangle.
//
// A context without pixels (a memory context with no bitmap selected) draws
// nothing. Not copyable; movable.
class CDC {
public:
    // A memory context without a bitmap.
    CDC();
    // A memory context with `bitmap` selected.
    explicit CDC(const CBitmap& bitmap);
    // A context that draws straight into `dib`, which must outlive it (or
    // until another bitmap is selected).
    explicit CDC(CDibBuffer& dib);
    ~CDC();
    CDC(CDC&&) noexcept;
    CDC& operator=(CDC&&) noexcept;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context without a bitmap, in the default state;
    // `dc` may be null (every context here is compatible with every other).
    bool CreateCompatibleDC(const CDC* dc);

    // Objects. Selecting an object that holds none changes nothing and
    // answers an empty object.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);
    // Draws into the bitmap from now on (a DIB target is given up). Answers
    // the bitmap selected before, empty when there was none.
    CBitmap SelectObject(const CBitmap& bitmap);
    const CPen& GetCurrentPen() const { return m_state.pen; }
    const CBrush& GetCurrentBrush() const { return m_state.brush; }
    CFont GetCurrentFont() const;
    const CBitmap& GetCurrentBitmap() const { return m_state.bitmap; }

    // Attributes; each setter answers the previous value.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    // TRANSPARENT or OPAQUE; 0 and the mode unchanged for another value.
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return m_state.textAlign; }
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_state.stretchMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint origin) { return SetViewportOrg(origin.x, origin.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    // LOGPIXELSX and LOGPIXELSY: 96; 0 for any other index.
    int GetDeviceCaps(int index) const;

    // Answers the new depth of the saved states (1 for the first), 0 on
    // failure.
    int SaveDC();
    // A positive `saved` brings back that state and drops it and every later
    // one; a negative one counts back from the last (-1 is the last).
    bool RestoreDC(int saved);

    // Clipping, in logical coordinates at the time of the call.
    void IntersectClipRect(int left, int top, int right, int bottom);
    void IntersectClipRect(const CRect& rect) { IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom); }
    // Drops the clip rectangle (the platform's SelectClipRgn with no region).
    void SelectClipRgn(std::nullptr_t);
    // What can be drawn on, in logical coordinates.
    CRect GetClipBox() const;

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return m_state.position; }
    // A line with the current pen from the current position, which then
    // moves to the end point.
    bool LineTo(int x, int y);
    bool LineTo(CPoint point) { return LineTo(point.x, point.y); }
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    // The ellipse inscribed in the box; a dotted pen draws its outline solid.
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    // Fills the rectangle, right and bottom edge excluded; a null brush
    // fills nothing.
    void FillRect(const CRect& rect, const CBrush& brush);
    // Raised or sunken edges (EDGE_RAISED: a 2-pixel bevel in the 3-D light,
    // highlight, shadow and dark shadow system colours) on the sides of the
    // rectangle named by BF_LEFT, BF_TOP, BF_RIGHT, BF_BOTTOM (BF_RECT: all
    // four). The inside is left alone.
    bool DrawEdge(const CRect& rect, unsigned edge, unsigned flags);
    // Answers the colour set, CLR_INVALID outside the pixels or the clip.
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // Text, in the current font, text colour and alignment. In the opaque
    // background mode the text's cell (its extent) is filled with the
    // background colour first.
    bool TextOut(int x, int y, const CString& text);
    // ETO_CLIPPED clips to `rect`, ETO_OPAQUE fills it with the background
    // colour first; `rect` may be null without them. No "&" processing.
    bool ExtTextOut(int x, int y, unsigned options, const CRect* rect, const CString& text);
    // Draws the text into the rectangle by the DT_* flags (alignment flags
    // of the context do not apply); DT_CALCRECT only measures, setting the
    // rectangle's right and bottom. Answers the height of the text (with
    // DT_VCENTER or DT_BOTTOM of a single line: the offset of its bottom from
    // the rectangle's top); 0 for a null rectangle.
    int DrawText(const CString& text, CRect* rect, unsigned format);
    // The width of the text and the height of the font's cell (ascent +
    // descent), also for an empty text.
    CSize GetTextExtent(const CString& text) const;
    bool GetTextMetrics(TEXTMETRIC* metrics) const;

    // Block transfers from another context's pixels (or this one's); only
    // SRCCOPY is supported. Source coordinates are the source context's
    // logical ones. False without source pixels or for another operation.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, std::uint32_t rop);
    // Stretches by the stretching mode: HALFTONE averages, the others take
    // the nearest pixel. Negative extents (mirroring) are not supported.
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, int widthSource,
                    int heightSource, std::uint32_t rop);

    // A 24-bit DIB buffer drawn whole and unscaled with its top left at (x, y).
    void DrawDib(const CDibBuffer& dib, int x, int y);
    // The part of the buffer that starts at `sourceTopLeft` (counted from the
    // picture's top left, as it is seen) drawn unscaled into `destination`.
    void DrawDibPart(const CDibBuffer& dib, const CRect& destination, CPoint sourceTopLeft);
    // The source rectangle of the buffer (as seen, top left origin)
    // stretched into the destination rectangle.
    void StretchDib(const CDibBuffer& dib, const CRect& destination, const CRect& source, DibFilter filter);
    void StretchDib(const CDibBuffer& dib, const CRect& destination, DibFilter filter);

    // The pixels of a logical rectangle as a new 24-bit DIB buffer (parts
    // outside the pixels are black); empty for an empty rectangle. Throws
    // std::bad_alloc when the buffer cannot be allocated.
    CDibBuffer CopyToDib(const CRect& rect) const;
    // Every pixel.
    CDibBuffer CopyToDib() const;

    // The image surface behind the context, which a window shows; null for a
    // context drawing into a DIB buffer or without a bitmap. Drawing through
    // cairo on it is allowed between calls of this context.
    cairo_surface_t* GetSurface() const { return m_state.bitmap.GetSurface(); }
    // The size of the pixels drawn into; (0, 0) without any.
    CSize GetPixelSize() const;
    // Writes the pixels as a PNG file; false without pixels or on failure.
    bool SavePng(const CString& path) const;

private:
    struct State {
        CPen pen;
        CBrush brush;
        CFont font; // empty: the system font
        CBitmap bitmap;
        CDibBuffer* dib = nullptr;
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = 0;
        unsigned textAlign = 0;
        int stretchMode = 0;
        CPoint position;
        CPoint viewportOrg;
        std::optional<CRect> clip; // device coordinates
    };

    static State DefaultState();
    CPixelView View() const;
    bool PaintShape(const CRect& logicalBox, const std::function<void(CRaster&, const CRect&)>& paint);
    CRaster MakeRaster(const std::optional<CRect>& extraClip = std::nullopt) const;
    void Drawn() const;
    CPoint ToDevice(CPoint point) const;
    CRect ToDevice(const CRect& rect) const;
    const CFontFace& CurrentFace() const;
    struct TextContext;
    TextContext& Text() const;
    void DrawTextRun(const CTextRun& run, CPoint deviceTopLeft, const std::optional<CRect>& clip);

    State m_state;
    std::vector<State> m_saved;
    mutable CFont m_systemFont;
    mutable std::unique_ptr<TextContext> m_text; // made at the first text call
};
