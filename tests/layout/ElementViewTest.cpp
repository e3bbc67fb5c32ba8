#include "layout/ElementView.h"
#include "gdi/DC.h"
#include "surface/DesignSurface.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"
#include "tests/support/SizeOnlyCanvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;

// A drawable that fills its bounds in red.
class CRedBox : public CDrawObject {
public:
    CRedBox(int x, int y, int width, int height) { SetBounds(x, y, width, height); }
    void Draw(CDC& dc) override { FillBounds(dc, kRed); }
};

// Counts the pixels of the frame that are neither white nor red: the
// selection's grips and dotted frame.
int MarkPixels(const CBitmap& frame)
{
    CDC dc(frame);
    int marks = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const COLORREF pixel = dc.GetPixel(x, y);
            if (pixel != kWhite && pixel != kRed)
                ++marks;
        }
    }
    return marks;
}

// Renders a drawing with one selected object through `view`.
CBitmap RenderSelected(CDesignView& view)
{
    CDrawing drawing;
    CSizeOnlyCanvas canvas;
    canvas.width = 40;
    canvas.height = 30;
    CDesignSurface surface;
    surface.SetDrawing(&drawing);
    surface.SetView(&view);
    view.SetSurface(&surface);
    view.SetWnd(&canvas);
    CDrawObject* box = drawing.Add(std::make_unique<CRedBox>(10, 8, 20, 12));
    surface.Select(box);
    return view.Paint();
}

} // namespace

TEST(ElementView, ShowsTheSelectedObjectWithoutItsGrips)
{
    CDesignView designView;
    const CBitmap marked = RenderSelected(designView);
    ASSERT_TRUE(marked.IsCreated());
    EXPECT_GT(MarkPixels(marked), 0) << "the design view draws the selection";

    CElementView elementView;
    const CBitmap plain = RenderSelected(elementView);
    ASSERT_TRUE(plain.IsCreated());
    EXPECT_EQ(MarkPixels(plain), 0);
    CDC dc(plain);
    EXPECT_EQ(dc.GetPixel(15, 12), kRed);
    EXPECT_EQ(dc.GetPixel(2, 2), kWhite);
}
