/*
 * Checks how Windows message box types become wx styles and answers, and how the presenter shows a
 * box from any thread. Boxes open on the main thread, so a call from a worker has to wait there
 * until the box is answered. An action set up before each box reads it and closes it. The last
 * test covers owners that are destroyed before the presenter is asked about them.
 */
#include "tests/support/GuiTestHelpers.h"

#include "ui/FrameWnd.h"
#include "ui/MessageBoxStyle.h"
#include "ui/WinApp.h"
#include "ui/WxMessageBoxPresenter.h"
#include "ui/WxText.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
// after msgdlg.h, which declares the generic box's base
#include <wx/generic/msgdlgg.h>

#include <atomic>
#include <thread>

TEST(MessageBoxStyle, ButtonsIconsAndDefaultButtonFollowTheType)
{
    // All bits in has must be set and none of those in hasNot. A name such as wxYES_NO stands for
    // several bits, so the masked style is compared with the whole value.
    struct Case {
        unsigned type;
        long has;
        long hasNot;
    };
    const Case cases[] = {
        {mb::OK | mb::ICONERROR, wxOK | wxICON_ERROR, wxCANCEL | wxYES_NO},
        {mb::OKCANCEL | mb::DEFBUTTON2, wxOK | wxCANCEL | wxCANCEL_DEFAULT, wxYES_NO},
        {mb::YESNO | mb::ICONQUESTION, wxYES_NO | wxICON_QUESTION, wxCANCEL | wxNO_DEFAULT},
        {mb::YESNO | mb::DEFBUTTON2, wxYES_NO | wxNO_DEFAULT, wxCANCEL},
        {mb::YESNOCANCEL | mb::DEFBUTTON3 | mb::ICONWARNING, wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING,
         wxNO_DEFAULT},
        {mb::OK | mb::ICONINFORMATION | mb::TASKMODAL, wxOK | wxICON_INFORMATION, wxCANCEL},
    };
    for (const auto& c : cases) {
        const long style = MessageBoxStyle(c.type);
        EXPECT_EQ(style & c.has, c.has) << c.type;
        EXPECT_EQ(style & c.hasNot, 0) << c.type;
    }
    EXPECT_EQ(MessageBoxResult(mb::YESNO, wxID_YES), IDYES);
    EXPECT_EQ(MessageBoxResult(mb::YESNO, wxID_NO), IDNO);
    EXPECT_EQ(MessageBoxResult(mb::YESNO, wxID_CANCEL), IDNO) << "a Yes/No box closed otherwise answers No";
    EXPECT_EQ(MessageBoxResult(mb::OKCANCEL, wxID_CANCEL), IDCANCEL);
    // A box with only an OK button has no other answer to give, so closing it counts as OK.
    EXPECT_EQ(MessageBoxResult(mb::OK, wxID_CANCEL), IDOK);
    EXPECT_EQ(MessageBoxFallback(mb::YESNOCANCEL), IDCANCEL);
}

TEST(WxMessageBoxPresenter, ShowsABoxRaisedOnAWorkerAndBlocksItUntilAnswered)
{
    CWxMessageBoxPresenter presenter;
    CString shownText;
    CString shownCaption;
    // Not atomic, as only the main thread touches it: the action runs there, which it checks
    // itself.
    bool workerWaited = false;
    std::atomic<bool> answered{false};
    std::atomic<int> answer{0};

    guitest::ModalDialogAction answerNo([&](wxDialog& box) {
        auto* message = dynamic_cast<wxGenericMessageDialog*>(&box);
        ASSERT_NE(message, nullptr);
        shownText = FromWx(message->GetMessage());
        shownCaption = FromWx(message->GetTitle());
        EXPECT_TRUE(wxIsMainThread());
        // If Show had returned early, the worker would already have set answered by the time the
        // box is open.
        workerWaited = !answered;
        box.EndModal(wxID_NO);
    });
    std::thread worker([&] {
        answer = presenter.Show(nullptr, "EM300: Out of Memory!", "Out of Memory",
                                mb::YESNO | mb::ICONERROR | mb::TASKMODAL);
        answered = true;
    });
    // The main thread must keep handling events here. Joining at once would block it, the box
    // could not open and the worker would wait for ever.
    EXPECT_TRUE(guitest::PumpUntil([&] { return answered.load(); }, 20000));
    worker.join();
    EXPECT_TRUE(answerNo.Done());
    EXPECT_EQ(shownText, "EM300: Out of Memory!");
    EXPECT_EQ(shownCaption, "Out of Memory");
    EXPECT_TRUE(workerWaited) << "the worker waits while the box is open";
    EXPECT_EQ(answer.load(), IDNO);
}

TEST(WxMessageBoxPresenter, OwnerOnlyWhileItIsAWindow)
{
    CWxMessageBoxPresenter presenter;
    auto frame = std::make_unique<CFrameWnd>();
    ASSERT_TRUE(frame->Create("Owner", nullptr, CRect(0, 0, 300, 200)));
    frame->ShowWindow(SW_SHOW);
    CWinApp::Current()->SetMainWnd(frame.get());
    EXPECT_EQ(presenter.MainWindow(), frame.get());
    EXPECT_TRUE(presenter.IsWindow(frame.get()));

    wxWindow* parent = nullptr;
    // The box blocks this thread too, so the action that closes it is set up first.
    guitest::ModalDialogAction close([&](wxDialog& box) {
        parent = box.GetParent();
        box.EndModal(wxID_OK);
    });
    EXPECT_EQ(presenter.Show(frame.get(), "Saved.", "Quillmarch", mb::OK | mb::ICONINFORMATION), IDOK);
    EXPECT_EQ(parent, frame->GetWx());

    // From another thread too, the owner counts only while it exists.
    const CWnd* gone = frame.get();
    CWinApp::Current()->SetMainWnd(nullptr);
    frame->DestroyWindow();
    std::atomic<int> seenFromWorker{-1};
    // The main thread sits in join and handles no events, so IsWindow has to answer on the worker
    // without its help.
    std::thread([&] { seenFromWorker = presenter.IsWindow(gone) ? 1 : 0; }).join();
    EXPECT_EQ(seenFromWorker.load(), 0);
    EXPECT_FALSE(presenter.IsWindow(gone));
    frame.reset();
    // The object itself is deleted now, so the check must go by the address and not look into the
    // object.
    EXPECT_FALSE(presenter.IsWindow(gone));

    // A box for an owner that has gone is shown without one.
    guitest::ModalDialogAction closeAgain([&](wxDialog& box) {
        parent = box.GetParent();
        box.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(presenter.Show(const_cast<CWnd*>(gone), "Stopped.", "Publish", mb::OKCANCEL), IDCANCEL);
    // parent still held the frame's window from the first box, so null proves that this action ran
    // and found no owner.
    EXPECT_EQ(parent, nullptr);

    std::atomic<bool> focusOnWorkerIsNull{false};
    // This join blocks the main thread as well, so FocusWindow must return null on a worker
    // without waiting.
    std::thread([&] { focusOnWorkerIsNull = presenter.FocusWindow() == nullptr; }).join();
    EXPECT_TRUE(focusOnWorkerIsNull.load());
}
