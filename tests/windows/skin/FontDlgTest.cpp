/*
 * Checks the conversion between a font and the dialog's choice in both directions, without showing
 * the dialog.
 */
#include "windows/skin/FontDlg.h"

#include <gtest/gtest.h>

TEST(FontDlgTest, TheDialogStartsFromTheFontAndGivesANewOneWithoutUnderline)
{
    CFontSpec font;
    font.SetFaceName("Arial");
    font.SetSize(105);
    font.SetBold(true);
    font.SetUnderline(true);
    CFontDlg dialog(font);
    const CFontChoice& start = dialog.GetChoice();
    EXPECT_EQ(start.faceName, "Arial");
    // Sizes are in tenths of a point, so 105 is 10.5 points.
    EXPECT_EQ(start.pointSize10, 105);
    EXPECT_TRUE(start.bold);
    EXPECT_FALSE(start.italic);

    CFontSpec chosen = dialog.GetFontSpec();
    EXPECT_EQ(chosen.GetFaceName(), "Arial");
    EXPECT_EQ(chosen.GetSize(), 105);
    EXPECT_TRUE(chosen.IsBold());
    // The underline set on the starting font is dropped, while face, size and bold come through
    // unchanged.
    EXPECT_FALSE(chosen.IsUnderline());

    CFontChoice choice{"Courier New", 240, false, true};
    CFontSpec read = CFontDlg::SpecOf(choice);
    EXPECT_EQ(read.GetFaceName(), "Courier New");
    EXPECT_EQ(read.GetSize(), 240);
    EXPECT_TRUE(read.IsItalic());
}
