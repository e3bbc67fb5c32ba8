#include "tests/support/ScratchFolder.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "gdi/SystemColors.h"
#include "ui/Dialog.h"
#include "windows/common/DragImagePane.h"
#include "windows/common/PlaceOverControl.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <utility>
#include <vector>

using namespace panetest;

namespace {

// Two drag panes of 150 x 100 side by side, kept scrolled together as the
// image compression dialog keeps its two: each drag step of one sets the
// offsets of both. The picture is 400 x 300, red with a blue square of 20 x
// 20 at (200, 150).
class DragImagePane : public ::testing::Test {
protected:
    DragImagePane() : host(HostTemplate(CSize(340, 120), {CRect(10, 10, 160, 110), CRect(180, 10, 330, 110)}))
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(400, 300));
        CDC dc(bitmap);
        dc.FillRect(CRect(0, 0, 400, 300), CBrush(kRed));
        dc.FillRect(CRect(200, 150, 220, 170), CBrush(kBlue));
        EXPECT_TRUE(dc.SavePng(CString(folder / "picture.png")));
        WritePicture(folder / "small.png", 60, 40, kBlue);

        EXPECT_TRUE(host.Create(nullptr));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(panes[i].Create(&host));
            EXPECT_TRUE(PlaceOverControl(panes[i], host, 1100 + i));
            panes[i].SetPicture(CString(folder / "picture.png"));
            panes[i].SetOffsetHandler([this](int x, int y) {
                steps.emplace_back(x, y);
                for (CDragImagePane& pane : panes)
                    pane.SetOffset(x, y);
            });
        }
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return panes[1].GetWx()->IsShownOnScreen(); });
        guitest::Pump(100);
    }
    ~DragImagePane() override { host.DestroyWindow(); }

    // A drag with the left button from `from` by (dx, dy) in four steps, in
    // the client coordinates of pane `index`.
    void Drag(int index, wxPoint from, int dx, int dy)
    {
        wxUIActionSimulator input;
        const wxPoint start = panes[index].GetWx()->ClientToScreen(from);
        PointAt(input, start);
        input.MouseDown();
        guitest::Pump(50);
        for (int step = 1; step <= 4; ++step) {
            input.MouseMove(start + wxPoint(dx * step / 4, dy * step / 4));
            guitest::Pump(40);
        }
        input.MouseUp();
        guitest::Pump(100);
    }

    CEnglishLibrary library;
    ScratchFolder folder;
    CDialog host;
    CDragImagePane panes[2];
    std::vector<std::pair<int, int>> steps;
};

} // namespace

TEST_F(DragImagePane, DraggingScrollsThePictureWithinItsEdges)
{
    EXPECT_EQ(panes[0].GetClientRect(), CRect(0, 0, 150, 100));
    // Dragged up and to the left: the picture moves with the pointer.
    Drag(0, wxPoint(140, 90), -120, -80);
    EXPECT_EQ(panes[0].GetOffset(), CPoint(120, 80));
    EXPECT_EQ(panes[1].GetOffset(), CPoint(120, 80));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(120, 80));

    // Further than the picture reaches: it stops at its edges.
    Drag(1, wxPoint(140, 90), -130, -85);
    EXPECT_EQ(panes[0].GetOffset(), CPoint(250, 165));
    Drag(1, wxPoint(140, 90), -130, -85);
    EXPECT_EQ(panes[1].GetOffset(), CPoint(250, 200)); // 400 - 150, 300 - 100

    // Moving the pointer without the button scrolls nothing.
    const std::size_t count = steps.size();
    wxUIActionSimulator input;
    PointAt(input, panes[0].GetWx()->ClientToScreen(wxPoint(20, 20)));
    PointAt(input, panes[0].GetWx()->ClientToScreen(wxPoint(60, 60)));
    EXPECT_EQ(steps.size(), count);

    // Back to show the blue square at (200, 150) at the panes' top left.
    Drag(0, wxPoint(10, 10), 50, 50);
    EXPECT_EQ(panes[0].GetOffset(), CPoint(200, 150));
    guitest::Pump(100);
    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("common-drag-image.png", wxBITMAP_TYPE_PNG));
    for (const CDragImagePane& pane : panes) {
        const wxPoint at = pane.GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
        EXPECT_EQ(CountColour(shot, CRect(at.x, at.y, at.x + 20, at.y + 20), kBlue), 20 * 20);
        EXPECT_EQ(ColourAt(shot, at.x + 20, at.y + 20), kRed);
        EXPECT_EQ(ColourAt(shot, at.x + 149, at.y + 99), kRed);
    }
}

TEST_F(DragImagePane, ASmallerPictureNeverScrolls)
{
    panes[0].SetPicture(CString(folder / "small.png"));
    Drag(0, wxPoint(100, 80), -60, -50);
    Drag(0, wxPoint(20, 20), 60, 50);
    EXPECT_EQ(panes[0].GetOffset(), CPoint(0, 0));
    guitest::Pump(100);
    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    const wxPoint at = panes[0].GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
    EXPECT_EQ(CountColour(shot, CRect(at.x, at.y, at.x + 60, at.y + 40), kBlue), 60 * 40);
    EXPECT_EQ(ColourAt(shot, at.x + 100, at.y + 60), GetSysColor(COLOR_BTNFACE));
}
