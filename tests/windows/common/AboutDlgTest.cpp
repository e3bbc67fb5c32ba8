#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "windows/common/AboutDlg.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <functional>

using namespace panetest;

namespace {

// Opens the about box and, once it shows, does `act` with real input;
// answers the box's result (-1 when it did not close within 5 seconds).
int AboutBoxClosedBy(const std::function<void(wxDialog&, wxUIActionSimulator&)>& act)
{
    CAboutDlg about;
    bool timedOut = false;
    guitest::ModalDialogAction action([&](wxDialog& box) {
        guitest::PumpUntil([&] { return box.IsShownOnScreen(); });
        guitest::Pump(200);
        // Without a window manager the keyboard goes to the window under
        // the pointer.
        wxUIActionSimulator input;
        PointAt(input, box.ClientToScreen(wxPoint(260, 150)));
        act(box, input);
        if (!guitest::PumpUntil([&] { return !box.IsShown(); })) {
            timedOut = true;
            box.EndModal(IDOK);
        }
    });
    const int result = about.DoModal();
    EXPECT_TRUE(action.Done());
    return timedOut ? -1 : result;
}

} // namespace

TEST(AboutDlg, AKeyClosesTheBox)
{
    CEnglishLibrary library;
    EXPECT_EQ(AboutBoxClosedBy([](wxDialog& box, wxUIActionSimulator& input) {
                  // The picture with the version over it, for review.
                  const wxImage shot = guitest::Screenshot(&box);
                  ASSERT_TRUE(shot.IsOk());
                  EXPECT_TRUE(shot.SaveFile("common-about-box.png", wxBITMAP_TYPE_PNG));
                  EXPECT_EQ(shot.GetWidth(), 520);
                  EXPECT_EQ(shot.GetHeight(), 300);
                  input.Char('v');
              }),
              IDCANCEL);
    // Keys that a dialog otherwise keeps for itself close it too.
    for (int key : {WXK_RETURN, WXK_SPACE, WXK_TAB, WXK_ESCAPE}) {
        EXPECT_EQ(AboutBoxClosedBy([key](wxDialog&, wxUIActionSimulator& input) { input.Char(key); }), IDCANCEL) << key;
    }
}

TEST(AboutDlg, AnyMouseButtonClosesTheBox)
{
    CEnglishLibrary library;
    for (int button : {wxMOUSE_BTN_LEFT, wxMOUSE_BTN_RIGHT, wxMOUSE_BTN_MIDDLE}) {
        EXPECT_EQ(AboutBoxClosedBy([button](wxDialog& box, wxUIActionSimulator&) {
                      ClickAt(box.ClientToScreen(wxPoint(100, 150)), button);
                  }),
                  IDCANCEL)
            << button;
    }
}
