/*
 * Lays out one line of text with pango and paints it in two layers. The constructor measures the
 * line once and turns underlines and strike-outs into pixel strokes. Draw then only offsets those
 * stored results, fills the strokes and blends the glyphs through an alpha mask. The run keeps a
 * reference to the font face, so the face must outlive it.
 */
#include "gdi/TextRun.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

CTextRun::CTextRun(PangoContext* context, const CFontFace& face, std::string_view text,
                   const std::vector<Range>& underlined)
    : m_face(face),
      m_layout(pango_layout_new(context))
{
    pango_layout_set_font_description(m_layout.get(), face.PangoDescription());
    pango_layout_set_single_paragraph_mode(m_layout.get(), TRUE);
    pango_layout_set_text(m_layout.get(), text.data(), static_cast<int>(text.size()));

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(m_layout.get(), 0), &ink, &logical);
    m_width = logical.width;
    // Moves the ink box so that the cell starts at x 0 and its top at y 0. With an ascent of 12,
    // ink starting 9 above the baseline (y = -9) gets top 3.
    m_logicalX = logical.x;
    // Pango's extents are relative to the baseline's start.
    m_ink = CRect(ink.x - logical.x, ink.y + face.Ascent(), ink.x - logical.x + ink.width,
                  ink.y + face.Ascent() + ink.height);

    const int length = static_cast<int>(text.size());
    if (face.Description().lfUnderline) {
        AddStroke(0, length, face.UnderlineTop());
    }
    if (face.Description().lfStrikeOut) {
        AddStroke(0, length, face.StrikeOutTop());
    }
    for (const Range& range : underlined) {
        AddStroke(range.first, range.last, face.UnderlineTop());
    }
}

void CTextRun::AddStroke(int first, int last, int top)
{
    PangoLayoutLine* line = pango_layout_get_line_readonly(m_layout.get(), 0);
    int from = 0;
    int to = 0;
    pango_layout_line_index_to_x(line, first, FALSE, &from);
    pango_layout_line_index_to_x(line, last, FALSE, &to);
    // Pango positions are in fractions of a pixel; rounding both ends gives strokes whole-pixel
    // edges.
    from = PANGO_PIXELS(from);
    to = PANGO_PIXELS(to);
    // In right-to-left text the later byte lies further left, so the ends arrive reversed.
    if (from > to) {
        std::swap(from, to);
    }
    if (from < to) {
        m_strokes.push_back({from, to, top});
    }
}

void CTextRun::Draw(CRaster& raster, int left, int top, COLORREF color) const
{
    for (const Stroke& stroke : m_strokes) {
        const int y = top + stroke.top;
        raster.FillRect(CRect(left + stroke.x0, y, left + stroke.x1, y + m_face.LineThickness()), color);
    }
    // Only the visible part of the ink gets a mask. Text without ink, such as spaces, stops here
    // with its strokes already drawn.
    CRect area = m_ink;
    area.OffsetRect(left, top);
    if (!area.IntersectRect(area, raster.Clip())) {
        return;
    }
    CairoSurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, area.Width(), area.Height()));
    if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    {
        CairoContextPtr cr(cairo_create(mask.get()));
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        // The pen is placed relative to the clipped area, so it may be negative: with left 10, an
        // area starting at 15 and m_logicalX 0, it is at -5.
        cairo_move_to(cr.get(), left - area.left - m_logicalX, top + m_face.Ascent() - area.top);
        pango_cairo_show_layout_line(cr.get(), pango_layout_get_line_readonly(m_layout.get(), 0));
    }
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(mask.get());
    raster.BlendMask(area, cairo_image_surface_get_data(mask.get()), cairo_image_surface_get_stride(mask.get()), color);
}
