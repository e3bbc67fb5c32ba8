/*
 * Checks what the picture preview pane draws, pixel by pixel. The fixture writes two
 * plain-coloured pictures to a scratch folder, places two panes over controls of a host dialog and
 * waits until the second is on screen. Each test then sets or hides pictures, pumps events so that
 * the panes can repaint, and takes a screenshot of the host. Because the pictures have one colour
 * each, counting the pixels of that colour in a rectangle shows whether it is filled completely.
 */
#include "tests/support/ScratchFolder.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "gdi/SystemColors.h"
#include "ui/Dialog.h"
#include "windows/common/PicturePreviewPane.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/shell/ShellResourceIds.h"

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// Two 200 x 200 preview panes side by side in a host dialog: a 400 x 300
// picture in the first, a 100 x 50 one in the second.
class PicturePreviewPane : public ::testing::Test {
protected:
    PicturePreviewPane() : host(HostTemplate(CSize(440, 220), {CRect(10, 10, 210, 210), CRect(230, 10, 430, 210)}))
    {
        WritePicture(folder / "wide.png", 400, 300, kRed);
        WritePicture(folder / "small.png", 100, 50, kBlue);
        EXPECT_TRUE(host.Create(nullptr));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(panes[i].Create(&host));
            EXPECT_TRUE(PlaceOverControl(panes[i], host, 1100 + i));
        }
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return panes[1].GetWx()->IsShownOnScreen(); });
    }
    // The body runs before the members are destroyed, so the host window is taken down while the
    // pane objects still exist.
    ~PicturePreviewPane() override { host.DestroyWindow(); }

    CEnglishLibrary library;
    ScratchFolder folder;
    CDialog host;
    CPicturePreviewPane panes[2];
};

} // namespace

TEST_F(PicturePreviewPane, PicturesAreScaledDownToFitAndCentred)
{
    // The pixel positions below are worked out for exactly this client size.
    EXPECT_EQ(panes[0].GetClientRect(), CRect(0, 0, 200, 200));
    panes[0].SetPicture(CString(folder / "wide.png"));
    panes[1].SetPicture(CString(folder / "small.png"));
    guitest::Pump(200);

    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("common-picture-preview.png", wxBITMAP_TYPE_PNG));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Subtracting the host's screen position turns the pane's position into screenshot
    // coordinates, wherever the host stands on the screen.
    const wxPoint first = panes[0].GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
    const wxPoint second = panes[1].GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
    // 400 x 300 in 200 x 200: 200 x 150 at (0, 25).
    const CRect wide(first.x, first.y + 25, first.x + 200, first.y + 175);
    // The scale is the smaller of 200 / 400 and 200 / 300, so 0.5. A count equal to the area means
    // that no pixel inside has another colour.
    EXPECT_EQ(CountColour(shot, wide, kRed), 200 * 150);
    // The picture covers rows 25 to 174, so rows 24 and 175 are its direct neighbours and must
    // show the background.
    EXPECT_EQ(ColourAt(shot, first.x + 100, first.y + 24), face);
    EXPECT_EQ(ColourAt(shot, first.x + 100, first.y + 175), face);
    // 100 x 50 in 200 x 200: never enlarged, at (50, 75).
    const CRect small(second.x + 50, second.y + 75, second.x + 150, second.y + 125);
    EXPECT_EQ(CountColour(shot, small, kBlue), 100 * 50);
    EXPECT_EQ(ColourAt(shot, second.x + 49, second.y + 100), face);
    EXPECT_EQ(ColourAt(shot, second.x + 150, second.y + 100), face);
}

TEST_F(PicturePreviewPane, AHiddenPictureShowsOnlyTheBackground)
{
    panes[0].SetPicture(CString(folder / "wide.png"));
    panes[1].SetPicture(CString(folder / "missing.png")); // does not load
    panes[0].HidePicture();
    EXPECT_TRUE(panes[0].IsPictureHidden());
    EXPECT_TRUE(panes[0].GetPicture().IsLoaded()); // kept for showing again
    EXPECT_FALSE(panes[1].GetPicture().IsLoaded());
    // A bitmap of the language library shows as well; hidden again.
    panes[1].SetPictureFromResource(IDB_SPLASH);
    EXPECT_FALSE(panes[1].IsPictureHidden());
    EXPECT_EQ(panes[1].GetPicture().GetWidth(), 520);
    panes[1].HidePicture();
    guitest::Pump(200);

    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const CPicturePreviewPane& pane : panes) {
        const wxPoint at = pane.GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
        // All 40000 pixels must have the background colour, so even a single leftover picture
        // pixel fails the test.
        EXPECT_EQ(CountColour(shot, CRect(at.x, at.y, at.x + 200, at.y + 200), face), 200 * 200);
    }
}
