#include "gdi/DC.h"
#include "surface/CanvasMouse.h"
#include "surface/HoverTip.h"

#include <gtest/gtest.h>

TEST(CanvasMouse, PointPastTheRightOrBottomEdgeIsPulledBackAndDropped)
{
    CCanvasMouse mouse;
    mouse.Press(CPoint(10, 10));
    const CSize window(100, 50);
    struct Case {
        CPoint point;
        std::optional<CPoint> pullBack;
    };
    const Case cases[] = {
        {{101, 20}, CPoint(100, 20)}, {{120, 51}, CPoint(119, 50)},
        {{40, 60}, CPoint(40, 59)},   {{100, 50}, std::nullopt}, // on the edge: not past it
        {{-30, -5}, std::nullopt},                               // left of and above the window: passed on
    };
    for (const Case& c : cases) {
        CCanvasMouse::Move move = mouse.OnMove(c.point, window, true);
        EXPECT_EQ(move.pullBack, c.pullBack) << c.point.x << "," << c.point.y;
        EXPECT_EQ(move.mouseMove, !c.pullBack) << c.point.x << "," << c.point.y;
        EXPECT_EQ(move.drag, !c.pullBack) << c.point.x << "," << c.point.y;
    }
}

TEST(CanvasMouse, DragStepNeedsTheButtonAndAPointOffThePress)
{
    CCanvasMouse mouse;
    const CSize window(100, 50);
    EXPECT_EQ(mouse.GetPressPoint(), CPoint(-1, -1));
    EXPECT_FALSE(mouse.OnMove(CPoint(5, 5), window, true).drag); // not pressed in this window

    mouse.Press(CPoint(5, 5));
    EXPECT_TRUE(mouse.OnMove(CPoint(5, 5), window, true).mouseMove);
    EXPECT_FALSE(mouse.OnMove(CPoint(5, 5), window, true).drag);  // at the press point
    EXPECT_FALSE(mouse.OnMove(CPoint(6, 5), window, false).drag); // the button is not held
    EXPECT_TRUE(mouse.OnMove(CPoint(6, 5), window, true).drag);

    mouse.Release();
    EXPECT_FALSE(mouse.IsButtonDown());
    EXPECT_EQ(mouse.GetPressPoint(), CPoint(-1, -1));
    EXPECT_FALSE(mouse.OnMove(CPoint(6, 5), window, true).drag);
}

TEST(HoverTip, BoxFitsTheWholeTextAndTheStateIsKept)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2400, 40));
    CDC dc(bitmap);
    dc.FillRect(CRect(0, 0, 2400, 40), CBrush(0x808080));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "DejaVu Sans"));
    CString text;
    for (int i = 0; i < 40; ++i) {
        text += "tip text "; // longer than 255 characters
    }
    text = text.Left(300);
    const CPoint at(10, 12);
    DrawHoverTip(dc, text, at, font);

    CDC measure;
    CBitmap scratch;
    ASSERT_TRUE(scratch.CreateBitmap(1, 1));
    measure.SelectObject(scratch);
    measure.SelectObject(font);
    CSize extent = measure.GetTextExtent(text);
    ASSERT_LT(at.x + extent.cx + 3, 2400) << "the bitmap is wide enough";
    // The box: black outline from (x - 2, y - 1) to (x + width + 3, y + height + 1).
    EXPECT_EQ(dc.GetPixel(at.x - 2, at.y - 1), 0x000000u);
    EXPECT_EQ(dc.GetPixel(at.x + extent.cx + 2, at.y + extent.cy), 0x000000u);
    EXPECT_EQ(dc.GetPixel(at.x + extent.cx + 3, at.y + extent.cy), 0x808080u);
    EXPECT_EQ(dc.GetPixel(at.x - 1, at.y), 0xFFFFFFu); // the white brush inside
    // The text's cell on the tip colour, up to its end.
    EXPECT_EQ(dc.GetPixel(at.x + extent.cx - 1, at.y), kHoverTipColor);
    EXPECT_EQ(dc.GetPixel(at.x + extent.cx, at.y), 0xFFFFFFu);
    // The context is as it was.
    EXPECT_EQ(dc.GetBkColor(), 0xFFFFFFu);
    EXPECT_FALSE(dc.GetCurrentFont() == font);
}
