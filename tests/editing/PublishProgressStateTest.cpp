/*
 * Runs the publish dialog's progress state against a scripted job and a listener that stands in
 * for the dialog, all on one thread. Start hands the listener and owner to the job and then begins
 * a preview or a publish run; each status the job sends passes through the listener to the state,
 * whose answer (show, finish or ignore) is recorded. The job logs its calls by name, so the tests
 * can compare their order as well as their number. The final test covers the percent label and the
 * animation frames.
 */
#include "editing/PublishProgressState.h"

#include "publish/PublishJob.h"
#include "publish/PublishStatusListener.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A job that records what it is asked and, when told, reports its final
// status from inside Preview or Publish, as the controller does when it
// cannot start a run.
class ScriptedJob : public CPublishJob {
public:
    CString Preview() override
    {
        calls.push_back("Preview");
        SendEarly();
        return "/tmp/kes1/preview.html";
    }
    void Publish() override
    {
        calls.push_back("Publish");
        SendEarly();
    }
    void SetProjectPath(CString) override {}
    void SetProject(CProjectRootType*) override {}
    void SetModeValue(CWnd* owner) override
    {
        calls.push_back("SetModeValue");
        modeValue = owner;
    }
    void Stop() override { calls.push_back("Stop"); }
    void SetStatusListener(CPublishStatusListener* value) override
    {
        calls.push_back("SetStatusListener");
        listener = value;
    }

    // Sends nothing while no listener is set. If Start began the run before handing over the
    // listener, the early status would be lost and the test for it would fail.
    void SendEarly()
    {
        if (early && listener)
            listener->OnStatus(*early, "");
    }

    // Empty means that the run starts without reporting; a test that wants an early status sets
    // this before calling Start.
    std::optional<int> early;
    std::vector<std::string> calls;
    // Borrowed, not owned: the listener must live as long as the test sends statuses through it.
    CPublishStatusListener* listener = nullptr;
    CWnd* modeValue = nullptr;
};

// The dialog's part: every status goes to the state, and the actions are
// kept in order.
class StateListener : public CPublishStatusListener {
public:
    void OnStatus(int percent, CString) override { actions.push_back(state.OnStatus(percent)); }

    CPublishProgressState state;
    std::vector<CPublishProgressState::EAction> actions;
};

using EAction = CPublishProgressState::EAction;
// An invented address that is only compared. No CWnd exists there, so nothing may dereference it.
CWnd* const kOwner = reinterpret_cast<CWnd*>(0x10);

} // namespace

TEST(PublishProgressState, StartHandsListenerAndOwnerBeforeTheRun)
{
    for (bool preview : {true, false}) {
        ScriptedJob job;
        StateListener dialog;
        const CString page = dialog.state.Start(job, dialog, kOwner, preview);
        // Only a preview has a page to return; Publish returns nothing, so Start gives an empty
        // string.
        EXPECT_EQ(page, preview ? CString("/tmp/kes1/preview.html") : CString());
        // The whole sequence is compared, so an extra call or a changed order fails too.
        const std::vector<std::string> expected{"SetStatusListener", "SetModeValue", preview ? "Preview" : "Publish"};
        EXPECT_EQ(job.calls, expected);
        EXPECT_EQ(job.listener, &dialog);
        EXPECT_EQ(job.modeValue, kOwner);
        EXPECT_TRUE(dialog.state.IsRunning());
        EXPECT_FALSE(dialog.state.IsEnded());
    }
}

TEST(PublishProgressState, OnlyTheFinalStatusEndsTheRun)
{
    struct Case {
        std::vector<int> statuses;
        std::vector<EAction> actions;
        bool succeeded;
    };
    // 100 and -1 are the final statuses, for success and failure. 96 and 98 are still only shown,
    // however close they are to the end.
    const Case cases[] = {
        {{0, 10, 96, 98, 100}, {EAction::Show, EAction::Show, EAction::Show, EAction::Show, EAction::Finish}, true},
        {{0, 40, -1}, {EAction::Show, EAction::Show, EAction::Finish}, false},
        // Nothing after the final status counts.
        {{100, -1, 50}, {EAction::Finish, EAction::Ignore, EAction::Ignore}, true},
        {{-1, 100}, {EAction::Finish, EAction::Ignore}, false},
    };
    for (const Case& c : cases) {
        ScriptedJob job;
        StateListener dialog;
        dialog.state.Start(job, dialog, kOwner, true);
        for (int percent : c.statuses)
            job.listener->OnStatus(percent, "step");
        // One action is recorded for each status, so this also proves that none was dropped or
        // answered twice.
        EXPECT_EQ(dialog.actions, c.actions);
        EXPECT_TRUE(dialog.state.IsEnded());
        EXPECT_FALSE(dialog.state.IsRunning());
        EXPECT_EQ(dialog.state.Succeeded(), c.succeeded);
    }
}

TEST(PublishProgressState, AFinalStatusFromInsideTheStartEndsTheRunAtOnce)
{
    for (int early : {-1, 100}) {
        for (bool preview : {true, false}) {
            ScriptedJob job;
            job.early = early;
            StateListener dialog;
            dialog.state.Start(job, dialog, kOwner, preview);
            // The status arrives before Start has returned, so Start must not set the state back
            // to running once the job's call comes back.
            EXPECT_EQ(dialog.actions, std::vector<EAction>{EAction::Finish});
            EXPECT_TRUE(dialog.state.IsEnded());
            EXPECT_EQ(dialog.state.Succeeded(), early == 100);
        }
    }
}

TEST(PublishProgressState, CancelOnlyAsksTheJobToStopOnce)
{
    ScriptedJob job;
    StateListener dialog;
    dialog.state.Start(job, dialog, kOwner, false);
    job.listener->OnStatus(30, "Scenes");
    // Drops the calls made by Start, so that the log holds only what the stop requests cause.
    job.calls.clear();
    // Cancel, Escape and a close request all come here.
    for (int i = 0; i < 3; ++i) {
        // A request only passes the wish on; the run counts as running until a final status
        // arrives.
        dialog.state.RequestStop(job);
        EXPECT_FALSE(dialog.state.IsEnded());
        EXPECT_TRUE(dialog.state.IsRunning());
    }
    EXPECT_EQ(job.calls, std::vector<std::string>{"Stop"});
    EXPECT_TRUE(dialog.state.IsStopRequested());
    // The worker goes on reporting until it stops at its next check.
    job.listener->OnStatus(40, "Skin");
    // The 30 and 40 are shown as usual, and the -1 finishes the run as not succeeded.
    job.listener->OnStatus(-1, "");
    EXPECT_EQ(dialog.actions, (std::vector<EAction>{EAction::Show, EAction::Show, EAction::Finish}));
    EXPECT_FALSE(dialog.state.Succeeded());
    // Once ended, nothing is asked of the job any more.
    dialog.state.RequestStop(job);
    EXPECT_EQ(job.calls, std::vector<std::string>{"Stop"});
}

TEST(PublishProgressState, PercentLabelAndAnimationFrames)
{
    EXPECT_EQ(CPublishProgressState::PercentText(75), CString("75%"));
    EXPECT_EQ(CPublishProgressState::PercentText(0), CString("0%"));
    EXPECT_EQ(CPublishProgressState::PercentText(100), CString("100%"));
    int frame = 0;
    std::vector<int> shown{CPublishProgressState::kAnimationFrames[0]};
    for (int i = 0; i < 9; ++i) {
        frame = CPublishProgressState::NextFrame(frame);
        // at() throws on an index out of range, so a NextFrame that runs past the end fails the
        // test instead of reading stray memory.
        shown.push_back(CPublishProgressState::kAnimationFrames.at(frame));
    }
    // Nine different frames: the first value and nine steps give ten entries, the last of which is
    // the first frame again.
    EXPECT_EQ(shown, (std::vector<int>{354, 347, 348, 349, 350, 351, 352, 353, 346, 354}));
}
