#include "layout/ElementView.h"
#include "gdi/DC.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"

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

// A canvas window of a fixed size that does nothing else.
class CFixedCanvas : public CCanvas {
public:
    void SetSurface(CDesignSurface* s) override { surface = s; }
    CDesignSurface* GetSurface() const override { return surface; }
    int GetWidth() const override { return 40; }
    int GetHeight() const override { return 30; }
    CPoint GetPosition() const override { return {}; }
    void MoveTo(int, int, int, int) override {}
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    void ScrollIntoView() override {}
    void Invalidate() override {}
    void SetFocus() override {}
    void ShowTip(const CString&, int, int) override {}
    void KillTip() override {}
    std::optional<CPoint> GetPointerPosition() const override { return std::nullopt; }
    void SetCursor(int) override {}

    CDesignSurface* surface = nullptr;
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
    CFixedCanvas canvas;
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
