/*
 * A launcher is built over a callback that records each launch and the thread it ran on, in place
 * of starting a program. One call comes from a worker thread and the rest from the test's own
 * thread, and the records show what reached the callback.
 */
#include "tests/support/GuiTestHelpers.h"

#include "ui/WxLauncher.h"

#include <gtest/gtest.h>

#include <wx/thread.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Launch {
    ELaunchKind kind;
    CString target;
    bool onUiThread;
};

} // namespace

TEST(WxLauncher, HandsTheTargetUnchangedToTheUiThreadAsOneArgument)
{
    std::vector<Launch> launches;
    bool result = true;
    // `result` is captured by reference, so the test changes the callback's answer between calls.
    CWxLauncher launcher([&](ELaunchKind kind, const CString& target) {
        launches.push_back({kind, target, wxIsMainThread()});
        return result;
    });

    // The publish worker opens its output: the call waits for the launch on the UI thread.
    const CString folder = "/tmp/out put/it's \"here\";rm -rf $(HOME)";
    std::atomic<bool> done{false};
    std::atomic<bool> opened{false};
    std::thread worker([&] {
        // Stored before `done`, so once the loop below sees `done`, the answer is there too.
        opened = launcher.OpenFolder(folder);
        done = true;
    });
    // Joining straight away would deadlock: the worker waits for this thread, which must keep
    // handling events.
    EXPECT_TRUE(guitest::PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(opened.load());
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].kind, ELaunchKind::Folder);
    EXPECT_EQ(launches[0].target, folder);
    EXPECT_TRUE(launches[0].onUiThread);

    launches.clear();
    result = false;
    EXPECT_FALSE(launcher.OpenDocument("-rf.htm")) << "the launch's failure is the caller's answer";
    result = true;
    EXPECT_TRUE(launcher.OpenUrl("http://example.org/tour?a=1&b=2"));
    // The callback would answer true here, so these refusals come from the launcher itself, and
    // the count of 2 below shows that neither target reached it.
    EXPECT_FALSE(launcher.OpenDocument(""));
    EXPECT_FALSE(launcher.OpenUrl("--help"));
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].kind, ELaunchKind::Document);
    EXPECT_EQ(launches[0].target, "./-rf.htm") << "no opener may read the path as an option";
    EXPECT_EQ(launches[1].kind, ELaunchKind::Url);
    EXPECT_EQ(launches[1].target, "http://example.org/tour?a=1&b=2");
}
