/*
 * Turns a font value into a GDI font, a display text or an XML element, and rebuilds it from XML.
 * The size stays in tenths of a point throughout; CreateFont alone drops the fraction.
 */
#include "props/FontSpec.h"

#include "gdi/DeviceCaps.h"
#include "gdi/FontConstants.h"
#include "gdi/LogFont.h"
#include "gdi/MulDiv.h"
#include "xml/SchemaClasses.h"

CFont CFontSpec::CreateFont(bool withUnderline) const
{
    LOGFONT description;
    // The integer division comes first: a size of 105 gives 10 points, and 10 * 96 / 72 = 13.33 is
    // rounded to 13. The minus sign makes GDI take the value as character height, not cell height.
    description.lfHeight = -MulDiv(m_size / 10, kScreenDpi, 72);
    description.lfWeight = m_bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = m_italic ? 1 : 0;
    description.lfUnderline = withUnderline && m_underline ? 1 : 0;
    description.lfQuality = PROOF_QUALITY;
    description.lfPitchAndFamily = FF_ROMAN | VARIABLE_PITCH;
    description.lfFaceName = m_faceName;
    CFont font;
    font.CreateFontIndirect(description);
    return font;
}

CString CFontSpec::GetDisplayText() const
{
    CString text;
    if (m_size % 10 == 0) {
        text.Format("%s,%dpt", m_faceName.GetString(), m_size / 10);
    } else {
        text.Format("%s,%.1fpt", m_faceName.GetString(), m_size / 10.0);
    }
    return text;
}

CFontType CFontSpec::SaveXml() const
{
    CFontType font;
    font.AddBold(CSchemaBoolean(m_bold));
    font.AddItalic(CSchemaBoolean(m_italic));
    font.AddName(CSchemaString(m_faceName));
    font.AddSize(CSchemaInt(m_size));
    return font;
}

CFontSpec CFontSpec::FromXml(const CFontType& font)
{
    CFontSpec spec;
    spec.SetFaceName(font.GetName());
    spec.SetSize(font.GetSize());
    spec.SetBold(font.GetBold());
    spec.SetItalic(font.GetItalic());
    return spec;
}
