#include "surface/DrawStyle.h"

#include "gdi/DeviceCaps.h"
#include "gdi/FontConstants.h"
#include "gdi/LogFont.h"
#include "gdi/MulDiv.h"
#include "gdi/PenStyles.h"

namespace {

// The font that the default font description makes: 10 points at the
// screen's 96 dots per inch, normal weight, a serif face.
LOGFONT DefaultFontDescription()
{
    constexpr int kPoints = 10;
    LOGFONT description;
    description.lfHeight = -MulDiv(kPoints, kScreenDpi, 72);
    description.lfWeight = FW_NORMAL;
    description.lfQuality = PROOF_QUALITY;
    description.lfPitchAndFamily = FF_ROMAN | VARIABLE_PITCH;
    description.lfFaceName = "Times New Roman";
    return description;
}

} // namespace

const CDrawStyle& CDrawStyle::Get()
{
    static const CDrawStyle style;
    return style;
}

CDrawStyle::CDrawStyle()
{
    m_font.CreateFontIndirect(DefaultFontDescription());
    m_pen.CreatePen(PS_SOLID, 0, m_penColor);
    m_brush.CreateSolidBrush(0xFFFFFF);
}
