/*
 * Computes one pixel span per row of the box up front; the outline is then derived by comparing a
 * row's span with its neighbours'. An empty box stores no rows, so every lookup yields an empty
 * span.
 */
#include "gdi/EllipseSpans.h"

#include <algorithm>
#include <cmath>

CEllipseSpans::CEllipseSpans(const CRect& box) : m_box(box)
{
    if (box.IsRectEmpty()) {
        return;
    }
    const double a = box.Width() / 2.0;
    const double b = box.Height() / 2.0;
    const double cx = box.left + a;
    const double cy = box.top + b;
    m_rows.resize(static_cast<size_t>(box.Height()));
    for (int y = box.top; y < box.bottom; ++y) {
        const double dy = (y + 0.5 - cy) / b;
        // The small addition keeps a centre lying exactly on the curve inside despite rounding. In
        // a 4 by 4 box at the origin, row 0 reaches about 1.32 from the centre 2, giving pixels 1
        // to 2.
        const double reach = a * std::sqrt(std::max(0.0, 1.0 - dy * dy)) + 1e-9;
        Span& span = m_rows[static_cast<size_t>(y - box.top)];
        span.x0 = static_cast<int>(std::ceil(cx - reach - 0.5));
        span.x1 = static_cast<int>(std::floor(cx + reach - 0.5)) + 1;
    }
}

CEllipseSpans::Span CEllipseSpans::Row(int y) const
{
    if (y < Top() || y >= Bottom()) {
        return {};
    }
    return m_rows[static_cast<size_t>(y - Top())];
}

int CEllipseSpans::OutlineRow(int y, Span out[2]) const
{
    const Span row = Row(y);
    if (row.IsEmpty()) {
        return 0;
    }
    const Span above = Row(y - 1);
    const Span below = Row(y + 1);
    // Interior pixels have both side neighbours and the pixels above and below inside the ellipse;
    // the rest is outline.
    Span inner{row.x0 + 1, row.x1 - 1};
    if (above.IsEmpty() || below.IsEmpty()) {
        inner = {};
    } else {
        inner.x0 = std::max({inner.x0, above.x0, below.x0});
        inner.x1 = std::min({inner.x1, above.x1, below.x1});
    }
    if (inner.IsEmpty()) {
        out[0] = row;
        return 1;
    }
    int count = 0;
    if (row.x0 < inner.x0) {
        out[count++] = {row.x0, inner.x0};
    }
    if (inner.x1 < row.x1) {
        out[count++] = {inner.x1, row.x1};
    }
    return count;
}
