/*
 * Turns lines and closed figures into pixel writes on a raster. The constructor settles whether
 * the pen is cosmetic or dotted and, for a wide pen, lists the disc's pixel offsets once. Line and
 * ClosedFigure reset the pattern position and hand each stretch to Segment, which walks the steps
 * near the clip and calls Step to plot a pixel, a gap or a whole stamp. The pattern position is
 * carried from one segment to the next, so the segments of a figure must be drawn in order.
 */
#include "gdi/PenStroke.h"

#include "gdi/EllipseSpans.h"
#include "gdi/PenStyles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;
} // namespace

CPenStroke::CPenStroke(CRaster& raster, const CPen& pen, bool opaqueBackground, COLORREF backgroundColor)
    : m_raster(raster),
      m_pen(pen),
      m_opaque(opaqueBackground),
      m_background(backgroundColor),
      m_cosmetic(pen.GetWidth() <= 1),
      m_dotted(pen.GetStyle() == PS_DOT && pen.GetWidth() <= 1)
{
    if (!m_cosmetic) {
        const int w = pen.GetWidth();
        // The disc's box is w by w pixels around offset 0: width 4 gives offsets -2 to 1, width 5
        // gives -2 to 2.
        const CEllipseSpans disc(CRect(-w / 2, -w / 2, w - w / 2, w - w / 2));
        for (int y = disc.Top(); y < disc.Bottom(); ++y) {
            const CEllipseSpans::Span span = disc.Row(y);
            for (int x = span.x0; x < span.x1; ++x) {
                m_stamp.emplace_back(x, y);
            }
        }
    }
}

bool CPenStroke::DrawsNothing() const
{
    return !m_pen.IsCreated() || m_pen.GetStyle() == PS_NULL || m_raster.IsClippedAway();
}

void CPenStroke::Line(CPoint from, CPoint to)
{
    if (DrawsNothing()) {
        return;
    }
    m_patternPosition = 0;
    Segment(from, to);
}

void CPenStroke::ClosedFigure(const std::vector<CPoint>& points)
{
    if (DrawsNothing() || points.empty()) {
        return;
    }
    m_patternPosition = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first. A cosmetic segment leaves out its end
        // pixel, which the next one draws as its start, so a corner is not plotted by both.
        Segment(points[i], points[(i + 1) % points.size()]);
    }
}

// Bresenham's line, one pixel per step along the major axis, the minor
// coordinate rounded to the nearest pixel (halves away from the start); the
// end pixel only for wide pens. Only the steps that can reach the clip are
// walked, so that a line far out of the pixels costs nothing.
void CPenStroke::Segment(CPoint from, CPoint to)
{
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
    const std::int64_t minor = xMajor ? std::abs(dy) : std::abs(dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t steps = m_cosmetic ? major : major + 1;

    const CRect& clip = m_raster.Clip();
    const std::int64_t reach = m_cosmetic ? 0 : m_pen.GetWidth() / 2 + 1;
    const std::int64_t low = (xMajor ? clip.left : clip.top) - reach;
    const std::int64_t high = (xMajor ? clip.right : clip.bottom) + reach; // one past
    std::int64_t first = 0;
    std::int64_t last = steps; // one past
    if (majorSign > 0) {
        first = std::max<std::int64_t>(first, low - majorStart);
        last = std::min<std::int64_t>(last, high - majorStart);
    } else {
        first = std::max<std::int64_t>(first, majorStart - high + 1);
        last = std::min<std::int64_t>(last, majorStart - low + 1);
    }
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t along = majorStart + majorSign * i;
        const std::int64_t across = minorStart + minorSign * (major == 0 ? 0 : (2 * i * minor + major) / (2 * major));
        const int x = static_cast<int>(xMajor ? along : across);
        const int y = static_cast<int>(xMajor ? across : along);
        Step(x, y, static_cast<int>((m_patternPosition + i) % kDotPeriod));
    }
    // Advances by the full length, whatever the clip skipped, so clipping does not shift the dots:
    // 10 steps from position 0 leave position 4, inside a gap.
    m_patternPosition = static_cast<int>((m_patternPosition + major) % kDotPeriod);
}

void CPenStroke::Step(int x, int y, int patternPosition)
{
    if (!m_cosmetic) {
        for (const CPoint& offset : m_stamp) {
            m_raster.Plot(x + offset.x, y + offset.y, m_pen.GetColor());
        }
        return;
    }
    if (!m_dotted || patternPosition < kDotOn) {
        m_raster.Plot(x, y, m_pen.GetColor());
    } else if (m_opaque) {
        m_raster.Plot(x, y, m_background);
    }
}
