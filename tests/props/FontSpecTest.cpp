/*
 * Checks how a font specification becomes a LOGFONT, a display text and XML. Sizes are kept in
 * tenths of a point throughout, so 100 means 10 points, and the tests pin down where the fraction
 * survives and where it is lost. Underline is a special case: it needs both the flag and the
 * caller's request, and it is not saved.
 */
#include "props/FontSpec.h"
#include "gdi/FontConstants.h"
#include "tests/support/SkinTestSupport.h"
#include "xml/SchemaClasses.h"

#include <gtest/gtest.h>

namespace {

LOGFONT DescriptionOf(const CFont& font)
{
    LOGFONT description;
    // A failed call is recorded as a test failure but does not stop the helper, so the values
    // compared afterwards then mean nothing.
    EXPECT_TRUE(font.GetLogFont(&description));
    return description;
}

CFontSpec Font(const char* face, int size, bool bold, bool italic)
{
    CFontSpec font;
    font.SetFaceName(face);
    font.SetSize(size);
    font.SetBold(bold);
    font.SetItalic(italic);
    return font;
}

} // namespace

TEST(FontSpecTest, TheDefaultIsTenPointTimesNewRomanOfNormalWeight)
{
    CFontSpec font;
    EXPECT_EQ(font.GetFaceName(), "Times New Roman");
    EXPECT_EQ(font.GetSize(), 100);
    LOGFONT description = DescriptionOf(font.CreateFont(false));
    // A negative height asks for the character height without internal leading. 10 points at 96
    // pixels per inch are 10 * 96 / 72 = 13.3, cut to 13.
    EXPECT_EQ(description.lfHeight, -13);
    EXPECT_EQ(description.lfWeight, FW_NORMAL);
    EXPECT_EQ(description.lfItalic, 0);
    EXPECT_EQ(description.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(description.lfPitchAndFamily, FF_ROMAN | VARIABLE_PITCH);
    EXPECT_EQ(description.lfFaceName, "Times New Roman");
}

TEST(FontSpecTest, TheHeightComesFromWholePoints)
{
    struct Case {
        int size;
        int height;
    };
    // Tenths are dropped before the conversion: 105 counts as 10 points and gives 13, where 10.5
    // points would give 14. 9 is less than one point and gives 0; 240 gives 24 * 96 / 72 = 32.
    for (Case c : {Case{100, -13}, Case{105, -13}, Case{120, -16}, Case{9, 0}, Case{240, -32}}) {
        CFontSpec font;
        font.SetSize(c.size);
        EXPECT_EQ(DescriptionOf(font.CreateFont(false)).lfHeight, c.height) << c.size;
    }
}

TEST(FontSpecTest, StyleFlagsReachTheFontAndUnderlineOnlyWhenAskedFor)
{
    CFontSpec font = Font("Arial", 100, true, true);
    font.SetUnderline(true);
    LOGFONT plain = DescriptionOf(font.CreateFont(false));
    EXPECT_EQ(plain.lfWeight, FW_BOLD);
    EXPECT_EQ(plain.lfItalic, 1);
    // The flag is set, but CreateFont was called with false, so no underline appears.
    EXPECT_EQ(plain.lfUnderline, 0);
    EXPECT_EQ(DescriptionOf(font.CreateFont(true)).lfUnderline, 1);
    font.SetUnderline(false);
    EXPECT_EQ(DescriptionOf(font.CreateFont(true)).lfUnderline, 0);
}

TEST(FontSpecTest, TheDisplayTextShowsThePointSize)
{
    EXPECT_EQ(CFontSpec().GetDisplayText(), "Times New Roman,10pt");
    // Unlike the height, the display text keeps the half point, and it leaves out ".0" for whole
    // sizes.
    EXPECT_EQ(Font("Arial", 105, false, false).GetDisplayText(), "Arial,10.5pt");
    EXPECT_EQ(Font("Arial", 240, true, false).GetDisplayText(), "Arial,24pt");
}

TEST(FontSpecTest, TheXmlHoldsBoldItalicNameAndSizeButNoUnderline)
{
    CFontSpec font = Font("Arial", 140, true, false);
    font.SetUnderline(true);
    CFontType xml = font.SaveXml();
    EXPECT_EQ(XmlContent(xml), "Bold=true,Italic=false,Name=Arial,Size=140");

    CFontSpec read = CFontSpec::FromXml(xml);
    EXPECT_EQ(read.GetFaceName(), "Arial");
    EXPECT_EQ(read.GetSize(), 140);
    EXPECT_TRUE(read.IsBold());
    EXPECT_FALSE(read.IsItalic());
    // The flag was set before saving, so this false shows that underline is lost on the way
    // through XML.
    EXPECT_FALSE(read.IsUnderline());
}
