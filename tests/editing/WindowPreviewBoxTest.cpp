/*
 * Draws a small window preview into a bitmap and compares single pixels and pixel counts with
 * positions worked out from the box's bounds. The fixture joins the box to a test document, a
 * property panel and a presenter that records message boxes, so drawing, inspector rows and error
 * reports can all be read back. Skin, title and panel are set in the fixture's constructor; a test
 * then changes what it needs before it calls Draw, FillProperties or ApplyProperties.
 */
#include "editing/WindowPreviewBox.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "editing/WindowPreviewStringIds.h"
#include "props/PropValue.h"
#include "props/PropertyKinds.h"
#include "res/StringIds.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// COLORREF keeps red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000
// blue, the reverse of the usual RGB notation.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;

// A drawable that fills its bounds with one colour.
class CFill : public CDrawObject {
public:
    CFill(const CRect& rect, COLORREF color) : m_color(color)
    {
        // SetBounds takes a width and a height, not a right and a bottom edge: (200, 0, 400, 300)
        // becomes x 200, y 0, 200 wide, 300 high.
        SetBounds(rect.left, rect.top, rect.Width(), rect.Height());
    }
    void Draw(CDC& dc) override { FillBounds(dc, m_color); }

private:
    COLORREF m_color;
};

// A box at (10, 30), 120 x 100, previewing a 400 x 300 skin that is red on
// its left half and blue on its right, titled "Tour".
class WindowPreviewBox : public ::testing::Test {
protected:
    WindowPreviewBox() : presenterScope(presenter)
    {
        document.skinView.SetBackgroundColor(kRed);
        document.skinDrawing.Add(std::make_unique<CFill>(CRect(200, 0, 400, 300), kBlue));
        document.files.window.SetTitle("Tour");
        box.SetBounds(10, 30, 120, 100);
        box.SetPropertyPanel(&panel);
    }

    // The library first: the box takes its default texts from it.
    bool english = (UseEnglishLibrary(), true);
    CScriptedMessageBoxPresenter presenter;
    // Declared after the presenter it is built from, so it is constructed later and destroyed
    // earlier.
    CScopedMessageBoxPresenter presenterScope;
    CDocumentContextDouble document;
    CWindowPreviewBox box{document.context, document.skinView};
    CTestPropertyPanel panel;
    CScratchFiles files;
};

} // namespace

TEST_F(WindowPreviewBox, DrawsTitleBarBodyAndTheSkinReduced)
{
    box.SetImage(0, files.Picture("close.png", 8, 8, kBlue));
    box.ReloadResources();
    CTestImage image(200, 200);
    box.Draw(image.dc);

    // The title bar in the title colour above y + 20, its text in the middle.
    EXPECT_EQ(image.At(15, 35), kGreen);
    EXPECT_EQ(image.At(15, 48), kGreen);
    EXPECT_GT(image.Count(CRect(50, 32, 90, 48), kGreen), 0);
    EXPECT_LT(image.Count(CRect(50, 32, 90, 48), kGreen), 40 * 16); // the title's letters
    // The body from y + 20 = 50 down to y + h = 130, framed in the border colour.
    EXPECT_EQ(image.At(15, 50), kRed);
    EXPECT_EQ(image.At(10, 100), kRed);
    // Column 129 is the box's last, 10 + 120 - 1. The skin beside it is blue, so red here can only
    // be the frame.
    EXPECT_EQ(image.At(129, 100), kRed);
    EXPECT_EQ(image.At(60, 129), kRed);
    EXPECT_EQ(image.At(60, 131), kWhite); // nothing below the box
    // The skin stretched into (11, 51) - (128, 128): red left, blue right.
    EXPECT_EQ(image.At(40, 90), kRed);
    // The skin's middle, x = 200, lands at 11 + 117 / 2, about 69. Column 40 maps back to about 99
    // and is red, column 100 to about 304 and is blue.
    EXPECT_EQ(image.At(100, 90), kBlue);
    EXPECT_EQ(image.At(125, 125), kBlue);
    // The close button's picture stretched into (110, 31) - (128, 49).
    EXPECT_EQ(image.Count(CRect(110, 31, 128, 49), kBlue), 18 * 18);
    EXPECT_EQ(image.At(108, 40), kGreen);
}

TEST_F(WindowPreviewBox, NoMemoryForTheSkinLeavesTheBodyWhiteAndIsReportedOnce)
{
    document.skinCanvas.width = 100000; // no bitmap can be that wide
    CTestImage image(200, 200);
    box.Draw(image.dc);
    box.Draw(image.dc);
    box.Draw(image.dc);
    EXPECT_EQ(image.At(40, 90), kWhite);
    EXPECT_EQ(image.At(15, 35), kGreen); // the rest is drawn
    // Three draws met the same shortage and one box came of it. ASSERT stops the test here,
    // because the next line reads the first box.
    ASSERT_EQ(presenter.Boxes().size(), 1u);
    EXPECT_EQ(presenter.Boxes()[0].text, LoadResString(IDS_OUT_OF_MEMORY_TEXT));

    // A box of its own reports its own first shortage.
    std::unique_ptr<CDrawObject> other = box.CreateAt(0, 0);
    other->Draw(image.dc);
    EXPECT_EQ(presenter.Boxes().size(), 2u);
}

TEST_F(WindowPreviewBox, RowsEditTheColoursAndPicturesInOrder)
{
    EXPECT_EQ(box.GetName(), LoadResString(IDS_WINDOW_PREVIEW_NAME));
    EXPECT_EQ(box.GetBorderColor(), kRed);
    EXPECT_EQ(box.GetTitleColor(), kGreen);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(box.GetImage(i), LoadResString(IDS_DEFAULT_IMAGE));
    // Set before FillProperties, so that rows 1, 3 and 5 have values of their own to show.
    box.SetBorderDragColor(0x111111);
    box.SetTitleDragColor(0x222222);
    box.SetImage(1, "/pictures/over.gif");

    box.FillProperties();
    EXPECT_EQ(panel.cleared, 1);
    EXPECT_EQ(panel.refreshed, 1);
    ASSERT_EQ(panel.rows.size(), 3u);
    EXPECT_EQ(panel.rows[0]->GetCaption(), LoadResString(IDS_WINDOW_PREVIEW_BORDER));
    EXPECT_EQ(panel.rows[1]->GetCaption(), LoadResString(IDS_WINDOW_PREVIEW_TITLE_BAR));
    EXPECT_EQ(panel.rows[2]->GetCaption(), LoadResString(IDS_WINDOW_PREVIEW_CLOSE_BUTTON));
    struct Row {
        int category;
        int caption;
        int description;
    };
    const Row rows[] = {
        {IDS_WINDOW_PREVIEW_BORDER, IDS_WINDOW_PREVIEW_BORDER_COLOR, IDS_WINDOW_PREVIEW_BORDER_COLOR_DESC},
        {IDS_WINDOW_PREVIEW_BORDER, IDS_WINDOW_PREVIEW_BORDER_DRAG_COLOR, IDS_WINDOW_PREVIEW_BORDER_DRAG_COLOR_DESC},
        {IDS_WINDOW_PREVIEW_TITLE_BAR, IDS_WINDOW_PREVIEW_TITLE_COLOR, IDS_WINDOW_PREVIEW_TITLE_COLOR_DESC},
        {IDS_WINDOW_PREVIEW_TITLE_BAR, IDS_WINDOW_PREVIEW_TITLE_DRAG_COLOR, IDS_WINDOW_PREVIEW_TITLE_DRAG_COLOR_DESC},
        {IDS_WINDOW_PREVIEW_CLOSE_BUTTON, IDS_WINDOW_PREVIEW_IMAGE, IDS_WINDOW_PREVIEW_IMAGE_DESC},
        {IDS_WINDOW_PREVIEW_CLOSE_BUTTON, IDS_WINDOW_PREVIEW_MO_IMAGE, IDS_WINDOW_PREVIEW_MO_IMAGE_DESC},
        {IDS_WINDOW_PREVIEW_CLOSE_BUTTON, IDS_WINDOW_PREVIEW_MD_IMAGE, IDS_WINDOW_PREVIEW_MD_IMAGE_DESC},
    };
    const std::vector<CPropertyItem*> values = panel.Values();
    // Two colours for the border, two for the title bar and three pictures make seven. A different
    // count ends the test before the loop could index past the rows table.
    ASSERT_EQ(values.size(), 7u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i], panel.FindIn(rows[i].category, rows[i].caption)) << i;
        EXPECT_EQ(values[i]->GetDescription(), LoadResString(rows[i].description)) << i;
        EXPECT_EQ(values[i]->GetEditKind(), i < 4 ? kEditColor : kEditDialog) << i;
    }
    EXPECT_EQ(values[1]->GetColorValue(), 0x111111u);
    EXPECT_EQ(values[3]->GetColorValue(), 0x222222u);
    EXPECT_EQ(values[5]->GetTextValue(), "/pictures/over.gif");
    EXPECT_EQ(values[4]->GetValue()->GetDialogKind(), kDialogImageFile);
    EXPECT_EQ(values[4]->GetChooserKind(), kClearToDefaultImage);

    const COLORREF colours[] = {0x000001, 0x000002, 0x000003, 0x000004};
    for (int i = 0; i < 4; ++i)
        values[i]->GetValue()->SetInt(static_cast<int>(colours[i]));
    const CString close = files.Picture("close.png", 4, 4, kBlue);
    values[4]->GetValue()->SetText(close);
    // Row 5 is left alone, and its picture has to come through the apply unchanged.
    values[6]->GetValue()->SetText("/pictures/down.gif");
    box.ApplyProperties();
    EXPECT_EQ(box.GetBorderColor(), colours[0]);
    EXPECT_EQ(box.GetBorderDragColor(), colours[1]);
    EXPECT_EQ(box.GetTitleColor(), colours[2]);
    EXPECT_EQ(box.GetTitleDragColor(), colours[3]);
    EXPECT_EQ(box.GetImage(0), close);
    EXPECT_EQ(box.GetImage(1), "/pictures/over.gif");
    EXPECT_EQ(box.GetImage(2), "/pictures/down.gif");
    // The first picture is loaded at once.
    CTestImage image(200, 200);
    box.Draw(image.dc);
    // (120, 40) lies inside the close button, and the title bar is now 0x000003, so blue can only
    // come from the picture.
    EXPECT_EQ(image.At(120, 40), kBlue);

    // Rows the panel has destroyed are not read back.
    panel.Clear();
    box.SetBorderColor(kRed);
    // The destroyed border row last held 0x000001; reading it back would overwrite the red just
    // set.
    box.ApplyProperties();
    EXPECT_EQ(box.GetBorderColor(), kRed);
}

TEST_F(WindowPreviewBox, CreatedAtAPointWithItsSizeAndNoSizeMinimum)
{
    std::unique_ptr<CDrawObject> created = box.CreateAt(7, 9);
    ASSERT_NE(created, nullptr);
    // The created box is 50 x 50, though the one it came from is 120 x 100: 7 + 50 = 57 and 9 + 50
    // = 59.
    EXPECT_EQ(created->GetBounds(), CRect(7, 9, 57, 59));
    created->SetWidth(0);
    created->SetHeight(-5);
    EXPECT_EQ(created->GetWidth(), 0);
    EXPECT_EQ(created->GetHeight(), 0);
    EXPECT_FALSE(created->Accept(document.visitor));

    // The copy fills the same inspector.
    created->FillProperties();
    EXPECT_EQ(panel.rows.size(), 3u);
}
