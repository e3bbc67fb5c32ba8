/*
 * Draws lines, shapes, text and pixel blocks in software, into a bitmap's cairo surface or a DIB
 * buffer. Drawing calls share one path: View finds the target's pixels, MakeRaster adds the clip,
 * ToDevice shifts logical coordinates by the viewport origin, a raster helper writes, and Drawn
 * informs cairo. The settings sit in a single State value, so saving and restoring are plain
 * copies of it. The system font and the pango context are made on first use and kept outside that
 * state.
 */
#include "gdi/DC.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DeviceCaps.h"
#include "gdi/DrawTextFlags.h"
#include "gdi/DrawTextLines.h"
#include "gdi/EdgeFlags.h"
#include "gdi/EllipseSpans.h"
#include "gdi/ExtTextOutFlags.h"
#include "gdi/FontFace.h"
#include "gdi/PenStroke.h"
#include "gdi/PenStyles.h"
#include "gdi/PixelTransfer.h"
#include "gdi/Raster.h"
#include "gdi/RasterOps.h"
#include "gdi/StockObjects.h"
#include "gdi/StretchModes.h"
#include "gdi/SystemColors.h"
#include "gdi/TextAlignFlags.h"
#include "gdi/TextRun.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// A DIB buffer seen from its top row: rows bottom-up are a negative stride.
template <typename Byte, typename Dib>
BasicPixelView<Byte> ViewOfDib(Dib& dib)
{
    // An empty buffer has no top row to point at, so it gives the empty view.
    if (dib.IsEmpty()) {
        return {};
    }
    // With a stride of 300, row 2 lies 600 bytes before row 0. The cast comes before the minus so
    // that the negation happens in a signed type.
    return {dib.TopRow(0), -static_cast<std::ptrdiff_t>(dib.Stride()), 3, dib.Width(), dib.Height()};
}

CPixelView DibView(CDibBuffer& dib)
{
    return ViewOfDib<std::uint8_t>(dib);
}

CConstPixelView DibView(const CDibBuffer& dib)
{
    return ViewOfDib<const std::uint8_t>(dib);
}

bool IsNullPen(const CPen& pen)
{
    // A pen that was never created counts as a null pen, so the shapes draw no outline with it.
    return !pen.IsCreated() || pen.GetStyle() == PS_NULL;
}

bool FillsWith(const CBrush& brush)
{
    return brush.IsCreated() && !brush.IsHollow();
}

void FillSpans(CRaster& raster, const CEllipseSpans& spans, COLORREF color)
{
    for (int y = spans.Top(); y < spans.Bottom(); ++y) {
        const CEllipseSpans::Span span = spans.Row(y);
        raster.FillSpan(y, span.x0, span.x1, color);
    }
}

// The rectangle of a box: the fill one pixel short of the right and bottom
// edge (the outline covers those, and without one the fill stays short),
// then the outline through the box's first and last columns and rows.
void PaintRectangle(CRaster& raster, const CRect& box, const CPen& pen, const CBrush& brush, bool opaque,
                    COLORREF background)
{
    // The fill goes first because the outline then overwrites its first column and row. For a box
    // from 0 to 10 the fill covers pixels 0 to 8 and the outline runs through 0 and 9.
    if (FillsWith(brush)) {
        raster.FillRect(CRect(box.left, box.top, box.right - 1, box.bottom - 1), brush.GetColor());
    }
    if (!IsNullPen(pen)) {
        CPenStroke stroke(raster, pen, opaque, background);
        stroke.ClosedFigure({{box.left, box.top},
                             {box.right - 1, box.top},
                             {box.right - 1, box.bottom - 1},
                             {box.left, box.bottom - 1}});
    }
}

// The ellipse of a box: with a null pen only the fill, in a box one pixel
// smaller on the right and bottom; with a cosmetic pen the fill and a
// one-pixel outline; with a wider pen a ring of the pen's width centred on
// that outline, around the fill.
void PaintEllipse(CRaster& raster, const CRect& box, const CPen& pen, const CBrush& brush)
{
    const bool fill = FillsWith(brush);
    if (IsNullPen(pen)) {
        if (fill) {
            FillSpans(raster, CEllipseSpans(CRect(box.left, box.top, box.right - 1, box.bottom - 1)), brush.GetColor());
        }
        return;
    }
    const int width = pen.GetWidth();
    if (width <= 1) {
        const CEllipseSpans spans(box);
        if (fill) {
            FillSpans(raster, spans, brush.GetColor());
        }
        for (int y = spans.Top(); y < spans.Bottom(); ++y) {
            CEllipseSpans::Span outline[2];
            // A row of the outline can fall into a left and a right piece; the count tells how
            // many of the two entries are set.
            const int count = spans.OutlineRow(y, outline);
            for (int i = 0; i < count; ++i) {
                raster.FillSpan(y, outline[i].x0, outline[i].x1, pen.GetColor());
            }
        }
        return;
    }
    // Example for a box from 0 to 20 and width 3: the outer box is -1 to 21 and the inner one 2 to
    // 18, so the ring covers pixels -1 to 1 and 18 to 20, centred on the one-pixel outline at 0
    // and 19. An even width puts its extra pixel on the left and top side of that line.
    const CRect outer(box.left - width / 2, box.top - width / 2, box.right - width / 2 + width - 1,
                      box.bottom - width / 2 + width - 1);
    CRect innerBox = outer;
    innerBox.DeflateRect(width, width);
    const CEllipseSpans ring(outer);
    const CEllipseSpans inner(innerBox);
    if (fill) {
        FillSpans(raster, inner, brush.GetColor());
    }
    for (int y = ring.Top(); y < ring.Bottom(); ++y) {
        const CEllipseSpans::Span out = ring.Row(y);
        // The ring has rows above and below the inner ellipse, so this relies on Row giving an
        // empty span there; such a row is painted right across.
        const CEllipseSpans::Span in = inner.Row(y);
        if (in.IsEmpty()) {
            raster.FillSpan(y, out.x0, out.x1, pen.GetColor());
        } else {
            raster.FillSpan(y, out.x0, in.x0, pen.GetColor());
            raster.FillSpan(y, in.x1, out.x1, pen.GetColor());
        }
    }
}

// One ring of a bevel: the top and left sides in `light`, stopping short of
// the far corners, then the bottom and right sides in `dark` to the end.
void DrawBevelRing(CRaster& raster, const CRect& r, unsigned sides, COLORREF light, COLORREF dark)
{
    // For a ring from 0 to 10 the light top line covers columns 0 to 8, and the dark right side
    // takes column 9 over its full height. The top right and bottom left corners are therefore
    // dark.
    if (sides & BF_TOP) {
        raster.FillSpan(r.top, r.left, r.right - 1, light);
    }
    if (sides & BF_LEFT) {
        raster.FillRect(CRect(r.left, r.top, r.left + 1, r.bottom - 1), light);
    }
    if (sides & BF_BOTTOM) {
        raster.FillSpan(r.bottom - 1, r.left, r.right, dark);
    }
    if (sides & BF_RIGHT) {
        raster.FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), dark);
    }
}

} // namespace

// Defined here so that the header needs no pango types.
struct CDC::TextContext {
    PangoContextPtr context = CreateTextContext();
};

// The initial values in State are not the drawing defaults (its background mode 0 is one that
// SetBkMode refuses), so constructors and CreateCompatibleDC start from here.
CDC::State CDC::DefaultState()
{
    State state;
    state.pen.CreateStockObject(BLACK_PEN);
    state.brush.CreateStockObject(WHITE_BRUSH);
    state.textColor = RGB(0, 0, 0);
    state.bkColor = RGB(255, 255, 255);
    state.bkMode = OPAQUE;
    state.textAlign = TA_LEFT | TA_TOP;
    state.stretchMode = BLACKONWHITE;
    return state;
}

CDC::CDC() : m_state(DefaultState()) {}

CDC::CDC(const CBitmap& bitmap) : CDC()
{
    // Shares the caller's pixels. Unlike SelectObject, this takes an empty bitmap too, which
    // leaves a context that draws nothing.
    m_state.bitmap = bitmap;
}

CDC::CDC(CDibBuffer& dib) : CDC()
{
    m_state.dib = &dib;
}

// The destructor and the moves are defaulted here, not in the header, because the unique_ptr
// member needs the complete TextContext to delete it.
CDC::~CDC() = default;
CDC::CDC(CDC&&) noexcept = default;
CDC& CDC::operator=(CDC&&) noexcept = default;

bool CDC::CreateCompatibleDC(const CDC* /*dc*/)
{
    m_state = DefaultState();
    // Numbers answered by earlier SaveDC calls are no longer valid after this.
    m_saved.clear();
    return true;
}

// Objects

CPen CDC::SelectObject(const CPen& pen)
{
    if (!pen.IsCreated()) {
        return {};
    }
    return std::exchange(m_state.pen, pen);
}

CBrush CDC::SelectObject(const CBrush& brush)
{
    if (!brush.IsCreated()) {
        return {};
    }
    return std::exchange(m_state.brush, brush);
}

CFont CDC::SelectObject(const CFont& font)
{
    if (!font.IsCreated()) {
        return {};
    }
    // The default font is stored as an empty one in the state, so the previous font is asked for
    // through GetCurrentFont. The caller then gets a real font that it can select back; an empty
    // one would be ignored.
    CFont previous = GetCurrentFont();
    m_state.font = font;
    return previous;
}

CBitmap CDC::SelectObject(const CBitmap& bitmap)
{
    if (!bitmap.IsCreated()) {
        return {};
    }
    // View looks at the DIB pointer first, so leaving it set would keep the drawing in the old
    // buffer.
    m_state.dib = nullptr;
    return std::exchange(m_state.bitmap, bitmap);
}

CFont CDC::GetCurrentFont() const
{
    if (m_state.font.IsCreated()) {
        return m_state.font;
    }
    // Called for its side effect: it creates m_systemFont if no call has needed it yet.
    CurrentFace();
    return m_systemFont;
}

// Attributes

COLORREF CDC::SetTextColor(COLORREF color)
{
    // The top byte is dropped, so colours read back compare equal to plain RGB values.
    return std::exchange(m_state.textColor, color & 0xFFFFFF);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return std::exchange(m_state.bkColor, color & 0xFFFFFF);
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return std::exchange(m_state.bkMode, mode);
}

unsigned CDC::SetTextAlign(unsigned flags)
{
    return std::exchange(m_state.textAlign, flags);
}

int CDC::SetStretchBltMode(int mode)
{
    // The range test relies on the stretching modes being consecutive numbers; 0 is not among them
    // and so can signal the refusal.
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        return 0;
    }
    return std::exchange(m_state.stretchMode, mode);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_state.viewportOrg, CPoint(x, y));
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    // Moves the origin relative to where it is and answers the old one. The clip rectangle stays
    // put, as it is held in device coordinates.
    return SetViewportOrg(m_state.viewportOrg.x + dx, m_state.viewportOrg.y + dy);
}

int CDC::GetDeviceCaps(int index) const
{
    return index == LOGPIXELSX || index == LOGPIXELSY ? kScreenDpi : 0;
}

// Saved states

int CDC::SaveDC()
{
    // The bitmap in the copy is a handle and the DIB a bare pointer, so saving copies no pixels.
    // The depth answered is also the number RestoreDC takes for this state.
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

bool CDC::RestoreDC(int saved)
{
    const int depth = static_cast<int>(m_saved.size());
    if (saved < 0) {
        // With three saved states, -1 becomes 3 and -3 becomes 1; -4 becomes 0 and is refused
        // below, as a plain 0 is.
        saved = depth + 1 + saved;
    }
    if (saved < 1 || saved > depth) {
        return false;
    }
    // The copy must come before the resize, which destroys the entry. With three states saved,
    // restoring 2 takes index 1 and leaves one state.
    m_state = m_saved[static_cast<size_t>(saved - 1)];
    m_saved.resize(static_cast<size_t>(saved - 1));
    return true;
}

// Clipping

void CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // Converted at once, so a later change of the viewport origin does not move the clip.
    const CRect device = ToDevice(CRect(left, top, right, bottom));
    if (!m_state.clip) {
        // An empty rectangle is stored as an empty clip, which blocks all drawing; no value at all
        // would mean unclipped.
        m_state.clip = device.IsRectEmpty() ? CRect() : device;
        return;
    }
    CRect both;
    both.IntersectRect(*m_state.clip, device);
    m_state.clip = both;
}

void CDC::SelectClipRgn(std::nullptr_t)
{
    m_state.clip.reset();
}

CRect CDC::GetClipBox() const
{
    CRect box = MakeRaster().Clip();
    // Turns device coordinates back into logical ones. An unclipped bitmap of 100 x 80 with the
    // origin at (10, 5) gives (-10, -5, 90, 75).
    box.OffsetRect(-m_state.viewportOrg.x, -m_state.viewportOrg.y);
    return box;
}

// The pixels and coordinates

CPixelView CDC::View() const
{
    if (m_state.dib) {
        return DibView(*m_state.dib);
    }
    cairo_surface_t* surface = m_state.bitmap.GetSurface();
    if (!surface) {
        return {};
    }
    // Brings drawing that cairo still holds back into memory before the pixels are touched
    // directly; Drawn is the counterpart after writing.
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), 4,
            cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

CRaster CDC::MakeRaster(const std::optional<CRect>& extraClip) const
{
    const CPixelView view = View();
    // Starting from the bounds of the pixels keeps the clip inside memory that exists, whatever
    // the two optional rectangles say. Both of those are in device coordinates.
    CRect clip = view.Bounds();
    if (m_state.clip) {
        clip.IntersectRect(clip, *m_state.clip);
    }
    if (extraClip) {
        clip.IntersectRect(clip, *extraClip);
    }
    return CRaster(view, clip);
}

// Tells cairo that the surface's pixels were written behind its back.
void CDC::Drawn() const
{
    // A DIB target has no cairo surface to notify.
    if (!m_state.dib && m_state.bitmap.GetSurface()) {
        cairo_surface_mark_dirty(m_state.bitmap.GetSurface());
    }
}

CPoint CDC::ToDevice(CPoint point) const
{
    return point + m_state.viewportOrg;
}

CRect CDC::ToDevice(const CRect& rect) const
{
    CRect device = rect;
    device.OffsetRect(m_state.viewportOrg);
    return device;
}

CSize CDC::GetPixelSize() const
{
    const CPixelView view = View();
    return {view.width, view.height};
}

// Lines and shapes

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_state.position, CPoint(x, y));
}

bool CDC::LineTo(int x, int y)
{
    CRaster raster = MakeRaster();
    CPenStroke stroke(raster, m_state.pen, m_state.bkMode == OPAQUE, m_state.bkColor);
    stroke.Line(ToDevice(m_state.position), ToDevice(CPoint(x, y)));
    // The position is kept in logical coordinates, so after a change of origin the next line
    // starts from the shifted point.
    m_state.position = CPoint(x, y);
    Drawn();
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    const bool opaque = m_state.bkMode == OPAQUE;
    return PaintShape(CRect(left, top, right, bottom), [&](CRaster& raster, const CRect& box) {
        PaintRectangle(raster, box, m_state.pen, m_state.brush, opaque, m_state.bkColor);
    });
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    return PaintShape(CRect(left, top, right, bottom), [&](CRaster& raster, const CRect& box) {
        PaintEllipse(raster, box, m_state.pen, m_state.brush);
    });
}

bool CDC::PaintShape(const CRect& logicalBox, const std::function<void(CRaster&, const CRect&)>& paint)
{
    CRect box = ToDevice(logicalBox);
    // Corners may come in any order: (10, 10, 0, 0) paints the same shape as (0, 0, 10, 10). This
    // has to precede the empty test, which would take swapped edges for an empty box.
    box.NormalizeRect();
    if (!box.IsRectEmpty()) {
        CRaster raster = MakeRaster();
        paint(raster, box);
        Drawn();
    }
    return true;
}

void CDC::FillRect(const CRect& rect, const CBrush& brush)
{
    if (!FillsWith(brush)) {
        return;
    }
    CRaster raster = MakeRaster();
    // The edges are passed on as given; swapped ones are not put in order as they are for
    // Rectangle and Ellipse.
    raster.FillRect(ToDevice(rect), brush.GetColor());
    Drawn();
}

bool CDC::DrawEdge(const CRect& rect, unsigned edge, unsigned flags)
{
    CRect ring = ToDevice(rect);
    CRaster raster = MakeRaster();
    struct Border {
        unsigned raised;
        unsigned sunken;
    };
    // The outer border comes first, then the inner one within what is left of the rectangle.
    const Border rings[] = {{BDR_RAISEDOUTER, BDR_SUNKENOUTER}, {BDR_RAISEDINNER, BDR_SUNKENINNER}};
    for (const Border& border : rings) {
        // Thin rectangles run out of room: one 2 pixels high with all four sides is used up by the
        // outer ring.
        if (ring.IsRectEmpty()) {
            break;
        }
        const bool outer = border.raised == BDR_RAISEDOUTER;
        if (edge & border.raised) {
            DrawBevelRing(raster, ring, flags, GetSysColor(outer ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT),
                          GetSysColor(outer ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW));
        } else if (edge & border.sunken) {
            // Sunken rings turn the light round: the shadow colours go to the top and left, the
            // lighter ones to the bottom and right.
            DrawBevelRing(raster, ring, flags, GetSysColor(outer ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW),
                          GetSysColor(outer ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT));
        } else {
            // A border that is not asked for takes no space, so an inner border alone lies on the
            // rectangle's own edge.
            continue;
        }
        // Only the sides named in the flags move in. A rectangle from 0 to 20 with all sides
        // leaves 1 to 19 for the second ring; without BF_LEFT the left edge stays at 0, so the
        // inner lines reach it as well.
        ring.InflateRect(flags & BF_LEFT ? -1 : 0, flags & BF_TOP ? -1 : 0, flags & BF_RIGHT ? -1 : 0,
                         flags & BF_BOTTOM ? -1 : 0);
    }
    Drawn();
    return true;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    CRaster raster = MakeRaster();
    const CPoint device = ToDevice(CPoint(x, y));
    if (!raster.Clip().PtInRect(device)) {
        return CLR_INVALID;
    }
    raster.Plot(device.x, device.y, color);
    Drawn();
    return color & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const CRaster raster = MakeRaster();
    const CPoint device = ToDevice(CPoint(x, y));
    // Reading obeys the clip rectangle too, so a pixel that exists but is clipped away gives
    // CLR_INVALID.
    if (!raster.Clip().PtInRect(device)) {
        return CLR_INVALID;
    }
    return LoadPixel(raster.View().Pixel(device.x, device.y));
}

// Text

CDC::TextContext& CDC::Text() const
{
    // Made once and then reused by measuring and drawing alike; the member is mutable because
    // const methods such as GetTextExtent get here as well.
    if (!m_text) {
        m_text = std::make_unique<TextContext>();
    }
    return *m_text;
}

const CFontFace& CDC::CurrentFace() const
{
    if (m_state.font.IsCreated()) {
        return *m_state.font.Face();
    }
    // The system font stays out of m_state, so that a const method can create it and restoring a
    // state does not lose it.
    if (!m_systemFont.IsCreated()) {
        m_systemFont.CreateStockObject(SYSTEM_FONT);
    }
    return *m_systemFont.Face();
}

void CDC::DrawTextRun(const CTextRun& run, CPoint deviceTopLeft, const std::optional<CRect>& clip)
{
    CRaster raster = MakeRaster(clip);
    // The cell is filled before the glyphs, which it would otherwise cover, and under the same
    // clip.
    if (m_state.bkMode == OPAQUE) {
        raster.FillRect(CRect(deviceTopLeft, CSize(run.Width(), run.Height())), m_state.bkColor);
    }
    run.Draw(raster, deviceTopLeft.x, deviceTopLeft.y, m_state.textColor);
    Drawn();
}

bool CDC::TextOut(int x, int y, const CString& text)
{
    return ExtTextOut(x, y, 0, nullptr, text);
}

bool CDC::ExtTextOut(int x, int y, unsigned options, const CRect* rect, const CString& text)
{
    const CFontFace& face = CurrentFace();
    const CTextRun run(Text().context.get(), face, text.view());
    CPoint topLeft(x, y);
    const unsigned align = m_state.textAlign;
    // The platform's flag values overlap: TA_CENTER (6) contains the bit of TA_RIGHT (2), and
    // TA_BASELINE (24) that of TA_BOTTOM (8). The wider value must be compared whole and first, or
    // centred text would be set to the right.
    if ((align & TA_CENTER) == TA_CENTER) {
        // A run 25 pixels wide centred on x = 100 starts at 88, as the half is rounded down.
        topLeft.x -= run.Width() / 2;
    } else if (align & TA_RIGHT) {
        topLeft.x -= run.Width();
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        // Makes y the baseline: with an ascent of 12 and y = 50 the cell starts at 38.
        topLeft.y -= face.Ascent();
    } else if (align & TA_BOTTOM) {
        topLeft.y -= face.Height();
    }
    std::optional<CRect> clip;
    // This fill does not depend on the background mode and comes before the text. It needs no
    // Drawn of its own, because DrawTextRun below marks the surface for both.
    if (rect && (options & ETO_OPAQUE)) {
        CRaster raster = MakeRaster();
        raster.FillRect(ToDevice(*rect), m_state.bkColor);
    }
    if (rect && (options & ETO_CLIPPED)) {
        clip = ToDevice(*rect);
    }
    DrawTextRun(run, ToDevice(topLeft), clip);
    return true;
}

int CDC::DrawText(const CString& text, CRect* rect, unsigned format)
{
    if (!rect) {
        return 0;
    }
    const CFontFace& face = CurrentFace();
    const CDrawTextLines lines(text.view(), format);
    std::vector<CTextRun> runs;
    runs.reserve(lines.Lines().size());
    int widest = 0;
    // Every line is shaped before any is drawn, since measuring needs the widest one and vertical
    // placement comes first; the drawing loop reuses the runs.
    for (const CDrawTextLines::Line& line : lines.Lines()) {
        runs.emplace_back(Text().context.get(), face, line.text, line.underlined);
        widest = std::max(widest, runs.back().Width());
    }
    const int lineHeight = face.Height();
    const int height = lineHeight * static_cast<int>(runs.size());
    // Only right and bottom change, and nothing is drawn. Three lines of 16 pixels set bottom to
    // top + 48.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int top = rect->top;
    const bool single = (format & DT_SINGLELINE) != 0;
    // Vertical alignment counts for DT_SINGLELINE only; other text starts at the top. In a
    // rectangle 40 high a line of 16 starts 12 down, and the answer at the end is 12 + 16 = 28.
    if (single && (format & DT_VCENTER)) {
        top = rect->top + (rect->Height() - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        top = rect->bottom - lineHeight;
    }
    std::optional<CRect> clip;
    if (!(format & DT_NOCLIP)) {
        clip = ToDevice(*rect);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        int left = rect->left;
        if (format & DT_CENTER) {
            // A run wider than the rectangle gives a negative offset and sticks out on both sides,
            // where the clip cuts it off unless DT_NOCLIP is set.
            left += (rect->Width() - runs[i].Width()) / 2;
        } else if (format & DT_RIGHT) {
            left = rect->right - runs[i].Width();
        }
        DrawTextRun(runs[i], ToDevice(CPoint(left, top + lineHeight * static_cast<int>(i))), clip);
    }
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) {
        return top - rect->top + height;
    }
    return height;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const CFontFace& face = CurrentFace();
    const CTextRun run(Text().context.get(), face, text.view());
    return {run.Width(), face.Height()};
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics) {
        return false;
    }
    const CFontFace& face = CurrentFace();
    metrics->tmHeight = face.Height();
    metrics->tmAscent = face.Ascent();
    metrics->tmDescent = face.Descent();
    metrics->tmInternalLeading = face.InternalLeading();
    metrics->tmExternalLeading = face.ExternalLeading();
    metrics->tmAveCharWidth = face.AverageCharWidth();
    metrics->tmWeight = face.Description().lfWeight;
    return true;
}

// Block transfers

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, std::uint32_t rop)
{
    if (!source || rop != SRCCOPY) {
        return false;
    }
    const CPixelView from = source->View();
    if (from.IsEmpty()) {
        return false;
    }
    // Zero or negative extents draw nothing and still count as success, whereas StretchBlt refuses
    // negative ones.
    if (width > 0 && height > 0) {
        CRaster raster = MakeRaster();
        // Each point is shifted by the origin of its own context. The source's clip rectangle
        // plays no part, as only its view is read.
        CopyPixels(raster, ToDevice(CPoint(x, y)), AsConst(from),
                   CRect(source->ToDevice(CPoint(xSource, ySource)), CSize(width, height)));
        Drawn();
    }
    return true;
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, int widthSource,
                     int heightSource, std::uint32_t rop)
{
    if (!source || rop != SRCCOPY || width < 0 || height < 0 || widthSource < 0 || heightSource < 0) {
        return false;
    }
    const CPixelView from = source->View();
    if (from.IsEmpty()) {
        return false;
    }
    CRaster raster = MakeRaster();
    // Extents of 0 get past the test above and are left to StretchPixels.
    StretchPixels(raster, CRect(ToDevice(CPoint(x, y)), CSize(width, height)), AsConst(from),
                  CRect(source->ToDevice(CPoint(xSource, ySource)), CSize(widthSource, heightSource)),
                  m_state.stretchMode == HALFTONE ? DibFilter::Good : DibFilter::Nearest);
    Drawn();
    return true;
}

void CDC::DrawDib(const CDibBuffer& dib, int x, int y)
{
    CRaster raster = MakeRaster();
    CopyPixels(raster, ToDevice(CPoint(x, y)), DibView(dib), CRect(0, 0, dib.Width(), dib.Height()));
    Drawn();
}

void CDC::DrawDibPart(const CDibBuffer& dib, const CRect& destination, CPoint sourceTopLeft)
{
    CRaster raster = MakeRaster(ToDevice(destination));
    // The source takes the size of the destination, which is what keeps the copy unscaled.
    CopyPixels(raster, ToDevice(destination.TopLeft()), DibView(dib), CRect(sourceTopLeft, destination.Size()));
    Drawn();
}

void CDC::StretchDib(const CDibBuffer& dib, const CRect& destination, const CRect& source, DibFilter filter)
{
    CRaster raster = MakeRaster();
    StretchPixels(raster, ToDevice(destination), DibView(dib), source, filter);
    Drawn();
}

void CDC::StretchDib(const CDibBuffer& dib, const CRect& destination, DibFilter filter)
{
    StretchDib(dib, destination, CRect(0, 0, dib.Width(), dib.Height()), filter);
}

CDibBuffer CDC::CopyToDib(const CRect& rect) const
{
    const CRect device = ToDevice(rect);
    if (device.IsRectEmpty()) {
        return {};
    }
    CDibBuffer dib(device.Width(), device.Height());
    const CPixelView from = View();
    if (!from.IsEmpty()) {
        const CPixelView to = DibView(dib);
        // The raster covers the whole new buffer, and this context's clip is not consulted: pixels
        // outside the clip are copied too.
        CRaster raster(to, to.Bounds());
        CopyPixels(raster, CPoint(0, 0), AsConst(from), device);
    }
    return dib;
}

CDibBuffer CDC::CopyToDib() const
{
    const CSize size = GetPixelSize();
    // Taking the origin away here cancels its addition in ToDevice: with the origin at (10, 5) the
    // rectangle starts at (-10, -5), which is pixel (0, 0).
    return CopyToDib(CRect(CPoint(0, 0) - m_state.viewportOrg, size));
}

bool CDC::SavePng(const CString& path) const
{
    if (cairo_surface_t* surface = GetSurface()) {
        cairo_surface_flush(surface);
        return cairo_surface_write_to_png(surface, path.GetString()) == CAIRO_STATUS_SUCCESS;
    }
    if (!m_state.dib || m_state.dib->IsEmpty()) {
        return false;
    }
    // A DIB has no cairo surface to write, so its pixels first go into a temporary bitmap.
    CBitmap copy;
    if (!copy.CreateBitmap(m_state.dib->Width(), m_state.dib->Height())) {
        return false;
    }
    // The temporary context shares the surface of `copy`, so the picture remains there once the
    // context is gone.
    CDC(copy).DrawDib(*m_state.dib, 0, 0);
    return cairo_surface_write_to_png(copy.GetSurface(), path.GetString()) == CAIRO_STATUS_SUCCESS;
}
