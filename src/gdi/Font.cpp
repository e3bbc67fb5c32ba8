/*
 * Creates fonts by filling a LOGFONT and passing it to CreateFontIndirect, the one place where a
 * face is built. The face is immutable and shared, so creating a font again replaces only this
 * object's pointer and leaves earlier copies with their old face.
 */
#include "gdi/Font.h"

#include "gdi/DeviceCaps.h"
#include "gdi/FontConstants.h"
#include "gdi/FontFace.h"
#include "gdi/MulDiv.h"
#include "gdi/StockObjects.h"

bool CFont::CreateFontIndirect(const LOGFONT& description)
{
    // Metrics are measured here, in the constructor. Two calls with equal descriptions build
    // separate faces, so the resulting fonts compare unequal.
    m_face = std::make_shared<const CFontFace>(description);
    return true;
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
                       unsigned char underline, unsigned char strikeOut, unsigned char charSet,
                       unsigned char outPrecision, unsigned char clipPrecision, unsigned char quality,
                       unsigned char pitchAndFamily, const char* faceName)
{
    LOGFONT description;
    description.lfHeight = height;
    description.lfWidth = width;
    description.lfEscapement = escapement;
    description.lfOrientation = orientation;
    description.lfWeight = weight;
    description.lfItalic = italic;
    description.lfUnderline = underline;
    description.lfStrikeOut = strikeOut;
    description.lfCharSet = charSet;
    description.lfOutPrecision = outPrecision;
    description.lfClipPrecision = clipPrecision;
    description.lfQuality = quality;
    description.lfPitchAndFamily = pitchAndFamily;
    description.lfFaceName = faceName;
    return CreateFontIndirect(description);
}

bool CFont::CreatePointFont(int pointSize, const char* faceName)
{
    LOGFONT description;
    // The negative sign selects the em height rather than the cell height: 120 tenths of a point
    // give 120 * 96 / 720 = 16, stored as -16.
    description.lfHeight = -MulDiv(pointSize, kScreenDpi, 720);
    description.lfFaceName = faceName;
    return CreateFontIndirect(description);
}

bool CFont::CreateStockObject(int index)
{
    LOGFONT description;
    // The swiss family makes sans-serif the fallback when the named face is missing.
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    switch (index) {
    case SYSTEM_FONT:
        // Positive, so the ascent and descent together are fitted to 16 pixels; the -11 below is
        // an em height instead.
        description.lfHeight = 16;
        description.lfWeight = FW_BOLD;
        description.lfFaceName = "System";
        break;
    case DEFAULT_GUI_FONT:
        description.lfHeight = -11;
        description.lfWeight = FW_NORMAL;
        description.lfFaceName = "MS Shell Dlg";
        break;
    // Returns before anything is created, so a font already held stays.
    default: return false;
    }
    return CreateFontIndirect(description);
}

bool CFont::GetLogFont(LOGFONT* description) const
{
    if (!m_face || !description) {
        return false;
    }
    *description = m_face->Description();
    return true;
}

CString CFont::GetResolvedFamily() const
{
    return m_face ? m_face->ResolvedFamily() : CString();
}
