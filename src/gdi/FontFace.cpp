#include "gdi/FontFace.h"

#include "gdi/FontConstants.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Height 0 asks for the default size: the cell height of the system font.
constexpr int kDefaultCellHeight = 16;
// Larger fonts are drawn at this em height.
constexpr int kLargestHeight = 4096;
// The em size at which the ratio of cell height to em is read.
constexpr int kReferenceEm = 2048;

std::string FamilyList(const LOGFONT& description)
{
    std::string face = description.lfFaceName.str();
    std::replace(face.begin(), face.end(), ',', ' ');
    const char* generic = nullptr;
    switch (description.lfPitchAndFamily & 0xF0) {
    case FF_ROMAN: generic = "serif"; break;
    case FF_SWISS: generic = "sans-serif"; break;
    case FF_MODERN: generic = "monospace"; break;
    default:
        if ((description.lfPitchAndFamily & 0x03) == FIXED_PITCH) {
            generic = "monospace";
        }
        break;
    }
    if (face.empty()) {
        return generic ? generic : "sans-serif";
    }
    return generic ? face + "," + generic : face;
}

struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int lineHeight = 0;
    int underlineTop = 0;
    int strikeOutTop = 0;
    int lineThickness = 1;
    CString family;
};

CellMetrics LoadMetrics(PangoContext* context, PangoFontDescription* pango, int emUnits)
{
    pango_font_description_set_absolute_size(pango, emUnits);
    CellMetrics result;
    PangoFontPtr font(pango_context_load_font(context, pango));
    if (!font) {
        return result;
    }
    PangoFontMetricsPtr metrics(pango_font_get_metrics(font.get(), nullptr));
    result.ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics.get()));
    result.descent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics.get()));
    result.averageCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics.get()));
    result.lineHeight = PANGO_PIXELS(pango_font_metrics_get_height(metrics.get()));
    // Pango gives the lines' tops as distances above the baseline.
    result.underlineTop = result.ascent - PANGO_PIXELS(pango_font_metrics_get_underline_position(metrics.get()));
    result.strikeOutTop = result.ascent - PANGO_PIXELS(pango_font_metrics_get_strikethrough_position(metrics.get()));
    result.lineThickness = std::max(PANGO_PIXELS(pango_font_metrics_get_underline_thickness(metrics.get())), 1);
    PangoFontDescriptionPtr resolved(pango_font_describe(font.get()));
    if (const char* family = pango_font_description_get_family(resolved.get())) {
        result.family = family;
    }
    return result;
}

// The em size, in pango units, whose cell height is `cell` pixels: scaled by
// the face's ratio at a large size, then nudged until the rounded metrics
// give the cell height (or the nudging stops helping).
int EmForCellHeight(PangoContext* context, PangoFontDescription* pango, int cell)
{
    const CellMetrics reference = LoadMetrics(context, pango, kReferenceEm * PANGO_SCALE);
    const int referenceCell = std::max(reference.ascent + reference.descent, 1);
    int em = static_cast<int>(std::lround(static_cast<double>(cell) * kReferenceEm * PANGO_SCALE / referenceCell));
    const int step = std::max(PANGO_SCALE / 8, 1);
    for (int attempt = 0; attempt < 16 && em > step; ++attempt) {
        const CellMetrics at = LoadMetrics(context, pango, em);
        const int got = at.ascent + at.descent;
        if (got == cell) {
            break;
        }
        em += got > cell ? -step : step;
    }
    return std::max(em, PANGO_SCALE);
}

// Each thread draws text with a font map of its own (pango's font maps are
// not thread-safe). It is released when the thread ends, so that nothing of
// it is left unreachable.
PangoFontMap* ThreadFontMap()
{
    thread_local const std::unique_ptr<PangoFontMap, GObjectDeleter> fontMap(pango_cairo_font_map_new());
    return fontMap.get();
}

} // namespace

PangoContextPtr CreateTextContext()
{
    PangoContextPtr context(pango_font_map_create_context(ThreadFontMap()));
    CairoFontOptionsPtr options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_cairo_context_set_resolution(context.get(), 96.0);
    return context;
}

CFontFace::CFontFace(const LOGFONT& description) : m_description(description), m_pango(pango_font_description_new())
{
    const std::string families = FamilyList(description);
    pango_font_description_set_family(m_pango.get(), families.c_str());
    const int weight = description.lfWeight <= 0 ? FW_NORMAL : std::clamp(description.lfWeight, 100, 1000);
    pango_font_description_set_weight(m_pango.get(), static_cast<PangoWeight>(weight));
    pango_font_description_set_style(m_pango.get(), description.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    PangoContextPtr context = CreateTextContext();
    int em = 0;
    if (description.lfHeight < 0) {
        em = std::min(-description.lfHeight, kLargestHeight) * PANGO_SCALE;
    } else {
        const int cell =
            description.lfHeight == 0 ? kDefaultCellHeight : std::min(description.lfHeight, kLargestHeight);
        em = EmForCellHeight(context.get(), m_pango.get(), cell);
    }
    Measure(context.get(), em);
}

void CFontFace::Measure(PangoContext* context, int emUnits)
{
    const CellMetrics metrics = LoadMetrics(context, m_pango.get(), emUnits);
    m_family = metrics.family;
    m_ascent = metrics.ascent;
    m_descent = metrics.descent;
    m_averageCharWidth = metrics.averageCharWidth;
    m_underlineTop = std::min(metrics.underlineTop, Height() - metrics.lineThickness);
    m_strikeOutTop = metrics.strikeOutTop;
    m_lineThickness = metrics.lineThickness;
    m_internalLeading = std::max(Height() - PANGO_PIXELS(emUnits), 0);
    m_externalLeading = std::max(metrics.lineHeight - Height(), 0);
}

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few hundred bytes while it parses its configuration,
// once per process; the leak checker of sanitized builds is told to ignore
// it. Weak, so that a program with suppressions of its own keeps them.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif
