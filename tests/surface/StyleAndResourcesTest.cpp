/*
 * Pins the starting look of the shared drawing style and the surface entries of the English
 * language file by comparing them with literal values.
 */
#include "gdi/FontConstants.h"
#include "gdi/PenStyles.h"
#include "res/ResourceLibrary.h"
#include "surface/CursorIds.h"
#include "surface/DrawStyle.h"

#include <gtest/gtest.h>

TEST(DrawStyle, DefaultsAreTheSerifFaceAtTenPointsInBlackOnWhite)
{
    const CDrawStyle& style = CDrawStyle::Get();
    // Comparing addresses shows that both calls hand out the same object rather than equal copies.
    EXPECT_EQ(&style, &CDrawStyle::Get());
    LOGFONT font;
    ASSERT_TRUE(style.GetFont().GetLogFont(&font));
    EXPECT_EQ(font.lfFaceName, "Times New Roman");
    // 10 * 96 / 72 is 13.33, cut to 13; the minus sign asks GDI for character height rather than
    // cell height.
    EXPECT_EQ(font.lfHeight, -13); // 10 points at 96 dots per inch
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_EQ(font.lfPitchAndFamily, FF_ROMAN | VARIABLE_PITCH);
    EXPECT_EQ(style.GetTextColor(), 0u);
    EXPECT_EQ(style.GetPen(), CPen(PS_SOLID, 0, 0));
    EXPECT_EQ(style.GetBrush(), CBrush(0xFFFFFF));
}

TEST(EnglishLibrary, HoldsTheCanvasTemplateAndTheSurfaceCursors)
{
    std::unique_ptr<CResourceLibrary> library = CResourceLibrary::Load(QM_LANGUAGE_DIR "/English.lang");
    constexpr int kCanvasTemplate = 138;
    const CDialogTemplate* canvas = library->FindDialog(kCanvasTemplate);
    // Stops the test on a missing template, since the lines below dereference the pointer.
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->controls.empty());
    EXPECT_TRUE(canvas->styles.count("child"));
    EXPECT_FALSE(canvas->styles.count("caption"));
    for (int id : {IDCUR_SURFACE_MOVE, IDCUR_SURFACE_SIZE_NESW, IDCUR_SURFACE_SIZE_WE, IDCUR_SURFACE_SIZE_NS,
                   IDCUR_SURFACE_SIZE_NWSE}) {
        const CPictureResource* cursor = library->FindPicture("cursor", id);
        ASSERT_NE(cursor, nullptr) << id;
        EXPECT_FALSE(cursor->bytes.empty()) << id;
        EXPECT_EQ(cursor->hotSpot, CPoint(16, 16)) << id;
    }
}
