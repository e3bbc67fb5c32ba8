/*
 * Exercises the skin window element on a canvas rig: its defaults, its XML form and its property
 * rows. Values go from the element into the panel with FillProperties, are edited there, and
 * return with ApplyProperties. Results are read from the element, the canvas or the view, since
 * the size shows in the canvas and the background in the view. The panel is made before the rows
 * are filled, and AssignNumber comes earlier still because it sets the defaults.
 */
#include "ElementTestSupport.h"

#include "props/PropertyStringIds.h"
#include "res/StringIds.h"
#include "services/PlaceholderText.h"
#include "skin/SkinStringIds.h"
#include "skin/WindowElement.h"

#include <gtest/gtest.h>

namespace {

class WindowElementTest : public CSkinElementTest {
protected:
    CCanvasRig<CWindowElement> rig{400, 300};
    // Refers to the element inside `rig`, so `rig` has to be declared first.
    CWindowElement& window = rig.element;
};

} // namespace

TEST_F(WindowElementTest, ResetDefaultsGivesTheWaitingScreenAndPlainScrollBars)
{
    // Set to other values first, so that the white colour and empty path below prove that
    // AssignNumber resets the view as well.
    rig.view.SetBackgroundColor(0x123456);
    rig.view.SetBackgroundPath("/tour/back.png");
    window.AssignNumber();
    CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    // On 400 x 300 the bar starts at a fifth of the width (80) and nine tenths of the height
    // (270), and takes three fifths of the width (240).
    EXPECT_EQ(window.GetProgressBarX(), 80);
    EXPECT_EQ(window.GetProgressBarY(), 270);
    EXPECT_EQ(window.GetProgressBarWidth(), 240);
    EXPECT_EQ(window.GetProgressBarHeight(), 20);
    // Colours are COLORREF values with blue in the high byte: 0xA56E3A is red 58, green 110, blue
    // 165, the numbers the XML test expects.
    EXPECT_EQ(window.GetWaitingImageColor(), 0xA56E3Au);
    EXPECT_EQ(window.GetWaitingImagePath(), noFile);
    EXPECT_EQ(window.GetTitle(), LoadResString(IDS_WINDOW_DEFAULT_TITLE));
    EXPECT_EQ(window.GetHScrollBackColor(), 0xC8D0D4u);
    EXPECT_EQ(window.GetVScrollMDImage(), noFile);
    EXPECT_EQ(rig.view.GetBackgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(rig.view.GetBackgroundPath(), "");
    EXPECT_EQ(window.GetWidth(), 400);
    EXPECT_EQ(window.GetX(), 0);
    EXPECT_EQ(window.GetName(), LoadResString(IDS_WINDOW_NAME));
}

TEST_F(WindowElementTest, TheProgressBarTruncatesItsShareOfTheWindow)
{
    rig.canvas.width = 333;
    rig.canvas.height = 251;
    window.ResetProgressBar();
    // The exact shares are 66.6, 225.9 and 199.8; rounding to the nearest would give 67, 226 and
    // 200.
    EXPECT_EQ(window.GetProgressBarX(), 66);
    EXPECT_EQ(window.GetProgressBarY(), 225);
    EXPECT_EQ(window.GetProgressBarWidth(), 199);
}

TEST_F(WindowElementTest, TheXmlHoldsElevenChildrenWithTheProgressBarWidthFirst)
{
    window.AssignNumber();
    window.SetTitle("Tour");
    window.SetViewBackColor(RGB(1, 2, 3));
    window.SetViewBackImage("/tour/back.png");
    window.SetHScrollBarImage("/tour/h.png");
    window.SetVScrollBackColor(RGB(4, 5, 6));
    window.SetWaitingImagePath("/tour/wait.png");
    window.SetProgressBarX(10);
    window.SetProgressBarY(11);
    window.SetProgressBarWidth(12);
    window.SetProgressBarHeight(13);
    std::string outline = XmlContent(window.SaveXml("/tour/t.vtp"));
    // What was not set above keeps its default: image entries hold the placeholder text, and the
    // horizontal bar's colour 0xC8D0D4 comes out as 212, 208, 200.
    EXPECT_EQ(outline,
              "Window{Title=Tour,Width=400,Height=300,BackColor{Red=1,Green=2,Blue=3},BackImage=/tour/back.png,"
              "HScrollbar{BackColor{Red=212,Green=208,Blue=200},BarImage=/tour/h.png,MOImage=(Default),"
              "MDImage=(Default)},VScrollbar{BackColor{Red=4,Green=5,Blue=6},BarImage=(Default),"
              "MOImage=(Default),MDImage=(Default)},WaitingImagePath=/tour/wait.png,"
              "ProgressBarPosition{X=10,Y=11},ProgressBarSize{Width=12,Height=13},"
              "WaitingImageColor{Red=58,Green=110,Blue=165}}");

    // Starts at another size, so that a width of 400 can only come from the XML.
    CCanvasRig<CWindowElement> other(100, 100);
    other.element.LoadXml(window.SaveXml("/tour/t.vtp").GetWindow());
    EXPECT_EQ(XmlContent(other.element.SaveXml("/tour/t.vtp")), outline);
    EXPECT_EQ(other.canvas.width, 400);
}

TEST_F(WindowElementTest, AProgressBarReadFromAFileIsNotRecomputedWhenSelected)
{
    window.AssignNumber();
    window.SetProgressBarX(10);
    window.SetProgressBarY(11);
    CSkinElementType entry = window.SaveXml("");

    // On 640 x 480 a recomputed bar would stand at 128, 432, so finding 10, 11 below shows that
    // loading marked it as placed.
    CCanvasRig<CWindowElement> read(640, 480);
    read.element.AssignNumber();
    read.element.LoadXml(entry.GetWindow());
    EXPECT_TRUE(read.element.IsProgressBarPlaced());
    CTestPropertyPanel panel;
    read.element.FillProperties();
    EXPECT_EQ(read.element.GetProgressBarX(), 10);
    EXPECT_EQ(read.element.GetProgressBarY(), 11);
}

TEST_F(WindowElementTest, UntilPlacedTheProgressBarFollowsTheWindowSize)
{
    window.AssignNumber();
    CTestPropertyPanel panel;
    rig.canvas.width = 500;
    window.FillProperties();
    EXPECT_EQ(window.GetProgressBarWidth(), 300);

    CPropertyItem* waiting = panel.Find(IDS_WINDOW_WAITING);
    ASSERT_NE(waiting, nullptr);
    // Area number 2 is the bar's width; in the edits below, 1 is its Y and 4 the waiting colour.
    EXPECT_EQ(waiting->GetValue()->GetAreaNumber(2), 300);
    waiting->GetValue()->SetAreaNumber(1, 7);
    waiting->GetValue()->SetAreaNumber(4, 0x00FF00);
    window.ApplyProperties();
    EXPECT_TRUE(window.IsProgressBarPlaced());
    EXPECT_EQ(window.GetProgressBarY(), 7);
    EXPECT_EQ(window.GetWaitingImageColor(), 0x00FF00u);
    rig.canvas.width = 100;
    window.FillProperties();
    // Three fifths of 100 would be 60; the bar keeps 300 because ApplyProperties has marked it as
    // placed.
    EXPECT_EQ(window.GetProgressBarWidth(), 300);
}

TEST_F(WindowElementTest, TheRowsHaveNoPositionAndTypedSizesAreAtLeastTen)
{
    window.AssignNumber();
    CTestPropertyPanel panel;
    window.FillProperties();
    EXPECT_EQ(panel.Find(IDS_PROP_POSITION), nullptr);
    EXPECT_EQ(panel.Find(IDS_PROP_SIZE)->GetDescription(), LoadResString(IDS_WINDOW_SIZE_DESC));
    EXPECT_EQ(CaptionsAfterHead(panel),
              CaptionsOf({IDS_PROP_APPEARANCE, IDS_WINDOW_TITLE, IDS_WINDOW_BACKCOLOR, IDS_WINDOW_BACKIMAGE,
                          IDS_WINDOW_HSCROLL, IDS_WINDOW_HSCROLL_BACKCOLOR, IDS_WINDOW_HSCROLL_BARIMAGE,
                          IDS_WINDOW_HSCROLL_MOIMAGE, IDS_WINDOW_HSCROLL_MDIMAGE, IDS_WINDOW_VSCROLL,
                          IDS_WINDOW_VSCROLL_BACKCOLOR, IDS_WINDOW_VSCROLL_BARIMAGE, IDS_WINDOW_VSCROLL_MOIMAGE,
                          IDS_WINDOW_VSCROLL_MDIMAGE, IDS_PROP_BEHAVIOR, IDS_WINDOW_WAITING}));
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("5");
    panel.Find(IDS_WINDOW_TITLE)->GetValue()->SetText("My tour");
    window.ApplyProperties();
    // The typed 5 is raised to 10, while the unedited height and the canvas position stay as they
    // were.
    EXPECT_EQ(rig.canvas.width, 10);
    EXPECT_EQ(rig.canvas.height, 300);
    EXPECT_EQ(rig.canvas.position, CPoint(3, 4));
    EXPECT_EQ(window.GetTitle(), "My tour");
    EXPECT_GT(rig.canvas.scrolled, 0);
}

TEST_F(WindowElementTest, ANewBackgroundPictureSizesTheWindowUnlessLocked)
{
    CScratchFiles files;
    CString picture = files.Picture("back.png", 64, 48, 0x00FF00);
    window.AssignNumber();
    CTestPropertyPanel panel;
    window.FillProperties();
    panel.Find(IDS_WINDOW_BACKIMAGE)->GetValue()->SetText(picture);
    window.ApplyProperties();
    EXPECT_EQ(rig.canvas.width, 64);
    EXPECT_EQ(rig.canvas.height, 48);
    // The size taken from the picture must also reach the size rows; with the old 300 left there,
    // the next apply could bring it back.
    EXPECT_EQ(panel.Find(IDS_PROP_HEIGHT)->GetTextValue(), "48");
    EXPECT_EQ(panel.gridInvalidated, 1);
    EXPECT_EQ(rig.view.GetBackgroundPath(), picture);

    // The same path again keeps a size typed meanwhile.
    window.FillProperties();
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("200");
    window.ApplyProperties();
    EXPECT_EQ(rig.canvas.width, 200);

    // Two sources of a new size are tried, the typed 50 and the picture's 64: the lock refuses
    // both, yet the picture itself is still taken.
    CCanvasRig<CWindowElement> locked(400, 300);
    locked.element.AssignNumber();
    locked.element.ToggleLock();
    locked.element.FillProperties();
    // One panel serves both windows, so its rows belong to the locked one only after that window's
    // FillProperties.
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("50");
    panel.Find(IDS_WINDOW_BACKIMAGE)->GetValue()->SetText(picture);
    locked.element.ApplyProperties();
    EXPECT_EQ(locked.canvas.width, 400);
    EXPECT_EQ(locked.view.GetBackgroundPath(), picture);
}

TEST_F(WindowElementTest, ClearedImageRowsStoreTheirDefaultTexts)
{
    window.AssignNumber();
    window.SetViewBackImage("/tour/back.png");
    window.SetHScrollBarImage("/tour/h.png");
    CTestPropertyPanel panel;
    window.FillProperties();
    panel.Find(IDS_WINDOW_HSCROLL_BARIMAGE)->ClearValue();
    panel.Find(IDS_WINDOW_BACKIMAGE)->ClearValue();
    window.ApplyProperties();
    // A cleared row does not mean the same everywhere: a scroll bar image falls back to the
    // placeholder text, the background to an empty path.
    EXPECT_EQ(window.GetHScrollBarImage(), PlaceholderText(IDS_DEFAULT_IMAGE));
    EXPECT_EQ(window.GetViewBackImage(), "");
}
