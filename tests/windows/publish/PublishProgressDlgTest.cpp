#include "tests/support/GuiTestHelpers.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "publish/PublishJob.h"
#include "publish/PublishStatusListener.h"
#include "ui/ProgressCtrl.h"
#include "windows/publish/PublishIds.h"
#include "windows/publish/PublishProgressDlg.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace panetest;

namespace {

// A job whose worker thread reports 10, 40 and 70, then waits until it is
// released (answering 100) or stopped; once stopped it reports one more step
// and, when let go, -1. With `early` set it reports that status from inside
// Preview or Publish and runs no worker.
class ThreadedJob : public CPublishJob {
public:
    ~ThreadedJob() override { Join(); }

    CString Preview() override
    {
        Run();
        return "/tmp/kes9/preview.html";
    }
    void Publish() override { Run(); }
    void SetProjectPath(CString) override {}
    void SetProject(CProjectRootType*) override {}
    void SetModeValue(CWnd* owner) override { modeValue = owner; }
    void Stop() override { ++stops; }
    void SetStatusListener(CPublishStatusListener* value) override { listener = value; }

    void Join()
    {
        if (worker.joinable())
            worker.join();
    }

    int early = 0;
    std::atomic<int> stops{0};
    std::atomic<bool> release{false};
    std::atomic<bool> letStop{true};
    std::atomic<bool> reported{false};
    std::atomic<bool> finished{false};
    CPublishStatusListener* listener = nullptr;
    CWnd* modeValue = nullptr;
    std::thread worker;

private:
    void Run()
    {
        if (early) {
            listener->OnStatus(early, "");
            return;
        }
        worker = std::thread([this] {
            for (int percent : {10, 40, 70})
                listener->OnStatus(percent, "Copying the scenes");
            reported = true;
            while (stops == 0 && !release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (release) {
                listener->OnStatus(100, "Done");
            } else {
                listener->OnStatus(80, "Stopping");
                while (!letStop)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                listener->OnStatus(-1, "");
            }
            finished = true;
        });
    }
};

// Runs the dialog over the job and, once it shows and the worker waits, does
// `act` with it; answers DoModal's result.
template <typename Act>
int RunDialog(CPublishProgressDlg& dialog, ThreadedJob& job, bool& shown, Act act)
{
    dialog.SetJob(&job);
    guitest::ModalDialogAction action([&](wxDialog& box) {
        shown = true;
        guitest::PumpUntil([&] { return box.IsShownOnScreen() && job.reported; });
        guitest::Pump(200);
        act(box);
        // Never left open by a failing test.
        if (!guitest::PumpUntil([&] { return !box.IsShown(); }, 3000)) {
            job.release = true;
            job.letStop = true;
            guitest::PumpUntil([&] { return !box.IsShown(); });
        }
    });
    const int result = dialog.DoModal();
    job.Join(); // what the caller's WaitForRun does
    return result;
}

} // namespace

TEST(PublishProgressDlg, ARunThatReports100EndsWithSuccess)
{
    CEnglishLibrary library;
    ThreadedJob job;
    CPublishProgressDlg dialog;
    dialog.SetPreviewMode(true);
    bool shown = false;
    const int result = RunDialog(dialog, job, shown, [&](wxDialog& box) {
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PROGRESS_PERCENT), CString("70%"));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PROGRESS_TEXT), CString("Copying the scenes"));
        EXPECT_EQ(dialog.GetControl<CProgressCtrl>(IDC_PROGRESS_BAR)->GetPos(), 70);
        EXPECT_EQ(dialog.GetWindowText(), CString("Preparing Preview"));
        EXPECT_EQ(job.modeValue, &dialog);
        const wxImage shot = guitest::Screenshot(&box);
        ASSERT_TRUE(shot.IsOk());
        EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath("publish-progress-dialog.png"), wxBITMAP_TYPE_PNG));
        job.release = true;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dialog.Succeeded());
    EXPECT_EQ(dialog.GetPagePath(), CString("/tmp/kes9/preview.html"));
    EXPECT_TRUE(job.finished);
    EXPECT_EQ(job.stops, 0);
}

TEST(PublishProgressDlg, AFinalStatusBeforeTheRunShowsNothing)
{
    CEnglishLibrary library;
    for (int early : {-1, 100}) {
        ThreadedJob job;
        job.early = early;
        CPublishProgressDlg dialog;
        dialog.SetJob(&job);
        guitest::ModalDialogAction action([](wxDialog& box) { box.EndModal(IDNO); });
        const int result = dialog.DoModal();
        guitest::Pump(100);
        EXPECT_FALSE(action.Done()) << early; // no modal loop ran
        EXPECT_EQ(result, early == 100 ? IDOK : IDCANCEL);
        EXPECT_EQ(dialog.Succeeded(), early == 100);
    }
}

// Cancel, Escape and a close request each only ask the job to stop: the
// dialog stays until the worker answers -1.
TEST(PublishProgressDlg, CancelEscapeAndCloseOnlyStopTheRun)
{
    CEnglishLibrary library;
    enum class EWay { CancelButton, Escape, Close };
    for (EWay way : {EWay::CancelButton, EWay::Escape, EWay::Close}) {
        // A worker slow to stop: it reports once more after the request and
        // holds its -1 until let go.
        ThreadedJob job;
        job.letStop = false;
        CPublishProgressDlg dialog;
        bool shown = false;
        const int result = RunDialog(dialog, job, shown, [&](wxDialog& box) {
            const CRect cancel = dialog.GetDlgItem(IDC_PROGRESS_CANCEL)->GetWindowRect();
            const wxPoint centre((cancel.left + cancel.right) / 2, (cancel.top + cancel.bottom) / 2);
            wxUIActionSimulator input;
            PointAt(input, centre);
            switch (way) {
            case EWay::CancelButton: input.MouseClick(); break;
            case EWay::Escape: input.Char(WXK_ESCAPE); break;
            case EWay::Close: box.Close(); break;
            }
            EXPECT_TRUE(guitest::PumpUntil([&] { return dialog.GetDlgItemText(IDC_PROGRESS_PERCENT) == "80%"; }));
            guitest::Pump(300);
            EXPECT_TRUE(box.IsShown());
            EXPECT_EQ(dialog.GetDlgItemText(IDC_PROGRESS_TEXT), CString("Stopping"));
            // A second request asks nothing more of the job.
            input.Char(WXK_ESCAPE);
            guitest::Pump(100);
            EXPECT_TRUE(box.IsShown());
            job.letStop = true;
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(job.stops, 1) << static_cast<int>(way);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(dialog.Succeeded());
        EXPECT_TRUE(job.finished);
    }
}
