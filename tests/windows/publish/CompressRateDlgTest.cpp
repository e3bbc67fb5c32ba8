/*
 * Drives the JPEG quality dialog with simulated keys and mouse, and checks what it shows, what it
 * leaves on disk and what it stores. The fixture writes a patterned picture and counts the files
 * in the temporary folder before a dialog exists. Each test then sets up an action that runs while
 * DoModal blocks: it moves the slider, waits for the percentage text and closes the dialog with a
 * button. After DoModal returns, the settings record and the file count are compared with their
 * earlier values.
 */
#include "tests/support/ScratchFolder.h"
#include "tests/windows/pages/PageTestSupport.h"

#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "services/TempFileName.h"
#include "tourproject/ProjectSettings.h"
#include "windows/publish/CompressRateDlg.h"
#include "windows/publish/PublishDialogIds.h"

#include <gtest/gtest.h>

#include <wx/slider.h>

#include <filesystem>

namespace {

// A picture of 600 x 300 in small squares of many colours, which JPEG
// quality visibly changes.
void WritePattern(const std::string& path)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(600, 300));
    CDC dc(bitmap);
    for (int y = 0; y < 300; y += 6) {
        for (int x = 0; x < 600; x += 6) {
            // The remainders make neighbouring squares jump in colour: at y = 0, x = 6 gives (222,
            // 0, 66) and x = 12 gives (188, 0, 132). Such hard edges make the JPEG size depend
            // strongly on the quality, which the size comparisons below rely on.
            dc.FillRect(CRect(x, y, x + 6, y + 6), CBrush(RGB(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256)));
        }
    }
    ASSERT_TRUE(dc.SavePng(path.c_str()));
}

// The files in the program's temporary folder.
int TemporaryFiles()
{
    const std::filesystem::path folder(GetPrivateTempFolder().str());
    // The empty braces are the end iterator. Subfolders count as entries too, but are not entered,
    // and a folder that does not exist throws.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The keys go to whatever has the focus, so FocusSlider comes first. Pumping after each key lets
// the dialog handle one step before the next.
void Press(int key, int times = 1)
{
    wxUIActionSimulator input;
    for (int i = 0; i < times; ++i) {
        input.Char(key);
        guitest::Pump(40);
    }
}

void ClickButton(CDialog& dialog, int id)
{
    wxWindow* button = dialog.GetDlgItem(id)->GetWx();
    panetest::ClickAt(button->ClientToScreen(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2)));
}

class CompressRateDlgTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so `sample` already has its path here and
    // `filesBefore` is counted before the picture is written.
    CompressRateDlgTest() { WritePattern(sample); }

    // Waits until the dialog shows, then gives the slider the focus.
    wxSlider& FocusSlider(CCompressRateDlg& dialog, wxDialog& shown)
    {
        guitest::PumpUntil([&] { return shown.IsShownOnScreen(); });
        guitest::Pump(200);
        auto* slider = dynamic_cast<wxSlider*>(dialog.GetDlgItem(IDC_QUALITY_SLIDER)->GetWx());
        slider->SetFocus();
        guitest::Pump(50);
        return *slider;
    }
    // Polls for up to three seconds, since the text may change some time after the key that caused
    // it.
    bool PercentShows(CCompressRateDlg& dialog, const char* text)
    {
        return guitest::PumpUntil([&] { return dialog.GetDlgItemText(IDC_QUALITY_PERCENT) == CString(text); }, 3000);
    }

    CEnglishLibrary library;
    ScratchFolder scratch;
    std::string sample = scratch / "sample.png";
    // A baseline rather than an assumed zero, as the folder may already hold other files.
    int filesBefore = TemporaryFiles();
};

} // namespace

TEST_F(CompressRateDlgTest, KeysMoveTheQualityTheRenderingFollowsInOneFileAndOkStoresIt)
{
    CProjectSettings settings;
    settings.compressRate = 75;
    CCompressRateDlg dialog(settings, sample.c_str());
    // Declared outside the action so that the path can still be checked once the dialog has
    // closed.
    std::filesystem::path rendering;
    // Has to be set up before DoModal, which does not return until one of the dialog's buttons is
    // clicked in here.
    guitest::ModalDialogAction act([&](wxDialog& shown) {
        wxSlider& slider = FocusSlider(dialog, shown);
        EXPECT_EQ(slider.GetMin(), 1);
        EXPECT_EQ(slider.GetMax(), 100);
        EXPECT_EQ(slider.GetPageSize(), 5);
        EXPECT_EQ(slider.GetValue(), 75);
        EXPECT_TRUE(PercentShows(dialog, "75%"));
        rendering = dialog.GetPreviewPath().str();
        ASSERT_TRUE(std::filesystem::exists(rendering));
        const auto at75 = std::filesystem::file_size(rendering);
        EXPECT_GT(at75, 0u);
        EXPECT_EQ(TemporaryFiles(), filesBefore + 1);

        // Each step writes the same file again.
        Press(WXK_LEFT, 3);
        EXPECT_TRUE(PercentShows(dialog, "72%"));
        EXPECT_EQ(slider.GetValue(), 72);
        // A changed size under an unchanged path shows that the picture was rendered again, not
        // just the text updated.
        EXPECT_NE(std::filesystem::file_size(rendering), at75);
        Press(WXK_HOME);
        EXPECT_TRUE(PercentShows(dialog, "1%"));
        EXPECT_LT(std::filesystem::file_size(rendering), at75 / 2);
        Press(WXK_RIGHT, 4);
        // Home went to the minimum of 1, and four steps of one percent make 5.
        EXPECT_TRUE(PercentShows(dialog, "5%"));
        EXPECT_EQ(dialog.GetPreviewPath().str(), rendering.string());
        EXPECT_EQ(TemporaryFiles(), filesBefore + 1);

        // A drag in the sample scrolls the rendering with it.
        wxWindow* pane = dialog.GetSamplePane().GetWx();
        const wxPoint middle = pane->ClientToScreen(wxPoint(150, 80));
        pagetest::DragBetween(middle, middle - wxPoint(60, 40));
        EXPECT_NE(dialog.GetSamplePane().GetOffset(), CPoint(0, 0));
        // The drag is made in the sample pane only, so an equal offset here shows that the preview
        // pane follows it.
        EXPECT_EQ(dialog.GetPreviewPane().GetOffset(), dialog.GetSamplePane().GetOffset());

        guitest::SaveScreenshot(&shown, "publish-quality-dialog");
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(act.Done());
    EXPECT_EQ(settings.compressRate, 5);
    // The rendering went with the dialog's window.
    EXPECT_FALSE(std::filesystem::exists(rendering));
    EXPECT_EQ(TemporaryFiles(), filesBefore);
}

TEST_F(CompressRateDlgTest, CancelLeavesTheRateAndNoFile)
{
    CProjectSettings settings;
    settings.compressRate = 40;
    CCompressRateDlg dialog(settings, sample.c_str());
    guitest::ModalDialogAction act([&](wxDialog& shown) {
        FocusSlider(dialog, shown);
        Press(WXK_RIGHT, 2);
        EXPECT_TRUE(PercentShows(dialog, "42%"));
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(act.Done());
    // The slider had reached 42, but the record is written on OK and so keeps 40.
    EXPECT_EQ(settings.compressRate, 40);
    EXPECT_EQ(TemporaryFiles(), filesBefore);
}
