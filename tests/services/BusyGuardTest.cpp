/*
 * Checks that CBusyGuard calls BeginModelSync when it is built and EndModelSync when it is
 * destroyed, using a workspace that logs both calls in order.
 */
#include "services/BusyGuard.h"

#include "services/WorkspaceSync.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class RecordingWorkspace : public CWorkspaceSync {
public:
    void BeginModelSync() override { calls += "begin "; }
    void EndModelSync() override { calls += "end "; }
    std::string calls;
};

} // namespace

TEST(BusyGuard, BracketsTheOperationAlsoOnAnException)
{
    RecordingWorkspace workspace;
    {
        CBusyGuard guard(workspace);
        EXPECT_EQ(workspace.calls, "begin ");
    }
    EXPECT_EQ(workspace.calls, "begin end ");

    workspace.calls.clear();
    try {
        CBusyGuard guard(workspace);
        // Unwinding destroys the guard before the handler is entered, so "end " is logged even
        // though the block never finishes.
        throw std::runtime_error("save failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(workspace.calls, "begin end ");
}
