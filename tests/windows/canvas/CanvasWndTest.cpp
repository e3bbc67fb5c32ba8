#include "tests/support/GuiTestHelpers.h"

#include "res/ResourceLibrary.h"
#include "surface/CanvasCommandIds.h"
#include "surface/CanvasObject.h"
#include "surface/CanvasWiring.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "surface/HoverTip.h"
#include "surface/SelectTool.h"
#include "ui/ModuleResourceSource.h"
#include "windows/canvas/CanvasWnd.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <wx/window.h>

namespace {

// A red box that can be copied.
class CBox : public CDrawObject {
public:
    CBox(int x, int y, int width, int height) { SetBounds(x, y, width, height); }
    CBox(const CBox& other) = default;
    void Draw(CDC& dc) override { FillBounds(dc, 0x0000FF); }
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override
    {
        auto copy = std::make_unique<CBox>(*this);
        copy->SetBounds(x, y, GetWidth(), GetHeight());
        return copy;
    }
};

// The English library as the resource module, for template 138 and the
// surface's cursors.
class CEnglishLibrary {
public:
    CEnglishLibrary() { SetResourceModule(CResourceLibrary::Load(QM_LANGUAGE_DIR "/English.lang")); }
    ~CEnglishLibrary() { SetResourceModule(nullptr); }

private:
    CModuleResourceSource m_source;
    CScopedResourceSource m_scope{m_source};
};

CDialogTemplate HostTemplate()
{
    CDialogTemplate host;
    host.caption = "Canvas host";
    host.size = CSize(360, 260);
    host.styles = {"popup", "caption"};
    // A placeholder beside the canvas, as pages have: a dialog with one
    // child only would stretch it over its whole client area.
    CControlTemplate placeholder;
    placeholder.id = 1172;
    placeholder.kind = EControlKind::Static;
    placeholder.rect = CRect(320, 220, 350, 240);
    placeholder.text = "x";
    host.controls.push_back(placeholder);
    return host;
}

// A dialog holding a canvas window at (10, 10), 300 x 200, wired as a page
// wires it to a surface with a select tool and one box.
class CanvasWnd : public ::testing::Test {
protected:
    CanvasWnd() : host(HostTemplate())
    {
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(canvas.Create(&host));
        WireCanvas(surface, drawing, view, canvas, canvasObject, tool);
        box = surface.AddObject(std::make_unique<CBox>(40, 40, 30, 20));

        canvas.MoveTo(10, 10, 300, 200);
        canvas.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return canvas.GetWx()->IsShownOnScreen(); });
        guitest::Pump(100);
    }
    ~CanvasWnd() override { host.DestroyWindow(); }

    // Sends a toolkit mouse event of that type at a client point of the
    // canvas, with the left button held or not.
    void Mouse(wxEventType type, int x, int y, bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetLeftDown(leftDown);
        event.SetEventObject(canvas.GetWx());
        canvas.GetWx()->GetEventHandler()->ProcessEvent(event);
    }

    CRect BoxBounds() const { return box->GetBounds(); }

    CEnglishLibrary library;
    CDialog host;
    CCanvasWnd canvas;
    CDrawing drawing;
    CDesignView view;
    CCanvasObject canvasObject;
    CDesignSurface surface;
    CSelectTool tool;
    CDrawObject* box = nullptr;
};

} // namespace

TEST_F(CanvasWnd, MouseDragMovesTheDrawable)
{
    EXPECT_EQ(canvas.GetWidth(), 300);
    EXPECT_EQ(canvas.GetPosition(), CPoint(10, 10));
    wxPoint start = canvas.GetWx()->ClientToScreen(wxPoint(50, 50));
    wxUIActionSimulator simulator;
    simulator.MouseMove(start);
    guitest::Pump(50);
    simulator.MouseDown();
    guitest::Pump(50);
    for (int step = 1; step <= 4; ++step) {
        simulator.MouseMove(start + wxPoint(5 * step, 3 * step));
        guitest::Pump(30);
    }
    simulator.MouseUp();
    EXPECT_TRUE(guitest::PumpUntil([&] { return BoxBounds().left == 60; }, 3000));
    EXPECT_EQ(BoxBounds(), CRect(60, 52, 90, 72));
    EXPECT_EQ(surface.GetSelection(), (std::vector<CDrawObject*>{box}));
}

TEST_F(CanvasWnd, PointsAtThePressOrPastTheEdgeSendNoDragStep)
{
    Mouse(wxEVT_LEFT_DOWN, 50, 50, true);
    Mouse(wxEVT_MOTION, 50, 50, true);
    EXPECT_EQ(BoxBounds(), CRect(40, 40, 70, 60)); // at the press point
    Mouse(wxEVT_MOTION, 60, 55, true);
    EXPECT_EQ(BoxBounds(), CRect(50, 45, 80, 65));
    Mouse(wxEVT_MOTION, 320, 55, true);  // past the right edge
    Mouse(wxEVT_MOTION, 100, 230, true); // past the bottom edge
    EXPECT_EQ(BoxBounds(), CRect(50, 45, 80, 65));
    Mouse(wxEVT_MOTION, -20, 55, true); // left of the window: passed on
    EXPECT_EQ(BoxBounds(), CRect(-30, 45, 0, 65));
    Mouse(wxEVT_LEFT_UP, -20, 55, false);
    Mouse(wxEVT_MOTION, 0, 0, true); // no press in this window
    EXPECT_EQ(BoxBounds(), CRect(-30, 45, 0, 65));
}

TEST_F(CanvasWnd, PasteGoesToTheRightClickPoint)
{
    surface.Select(box);
    canvas.RouteCommand(ID_CANVAS_COPY);
    Mouse(wxEVT_RIGHT_DOWN, 120, 90, false);
    Mouse(wxEVT_MOTION, 10, 10, false); // the pointer moves on before the command
    canvas.RouteCommand(ID_CANVAS_PASTE);
    ASSERT_EQ(drawing.GetCount(), 2);
    EXPECT_EQ(drawing.GetAt(1)->GetBounds(), CRect(120, 90, 150, 110));
    EXPECT_EQ(canvas.GetRightClickPoint(), CPoint(120, 90));

    canvas.RouteCommand(ID_CANVAS_LOCK);
    EXPECT_TRUE(box->IsLocked());
}

TEST_F(CanvasWnd, KeyReleaseNudgesTheSelection)
{
    surface.Select(box);
    wxKeyEvent release(wxEVT_KEY_UP);
    release.m_keyCode = WXK_RIGHT;
    release.SetEventObject(canvas.GetWx());
    canvas.GetWx()->GetEventHandler()->ProcessEvent(release);
    EXPECT_EQ(BoxBounds(), CRect(41, 40, 71, 60));
    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.m_keyCode = WXK_RIGHT;
    canvas.GetWx()->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(BoxBounds(), CRect(41, 40, 71, 60)); // presses do not nudge
}

TEST_F(CanvasWnd, DoubleClickReachesTheTool)
{
    struct CDoubleClickTool : CSelectTool {
        void OnDoubleClickObject(int x, int y, CDrawObject* object) override { clicked = object; }
        CDrawObject* clicked = nullptr;
    } doubleClick;
    surface.SetTool(&doubleClick);
    Mouse(wxEVT_LEFT_DCLICK, 45, 45, true);
    EXPECT_EQ(doubleClick.clicked, box);
    surface.SetTool(&tool);
}

TEST_F(CanvasWnd, HoverTipShowsAfterTheDelayOverOneFrame)
{
    surface.ShowTip("Entrance hall", 150, 120);
    EXPECT_FALSE(canvas.IsTipPending());
    guitest::Pump(200);
    EXPECT_FALSE(canvas.IsTipPending()); // not before 500 ms
    // The timer marks the tip for the next frame, which draws it and clears
    // the mark, so that the repaint after it shows the view alone.
    guitest::Pump(700);
    EXPECT_FALSE(canvas.IsTipPending());
    wxImage shot = guitest::Screenshot(canvas.GetWx());
    const unsigned char r = kHoverTipColor & 0xFF;
    const unsigned char g = (kHoverTipColor >> 8) & 0xFF;
    const unsigned char b = (kHoverTipColor >> 16) & 0xFF;
    bool tipColour = false;
    for (int x = 150; x < 200 && !tipColour; ++x) {
        for (int y = 120; y < 130 && !tipColour; ++y) {
            tipColour = shot.GetRed(x, y) == r && shot.GetGreen(x, y) == g && shot.GetBlue(x, y) == b;
        }
    }
    EXPECT_TRUE(tipColour);

    surface.ShowTip("Entrance hall", 150, 120);
    surface.HideTip(); // killed before it fires
    guitest::Pump(700);
    EXPECT_FALSE(canvas.IsTipPending());
}
