/*
 * Checks the record that leads from a copied file back to its source. Records are kept only while
 * a CCopyRecordingGuard lives, and a path without a record maps to itself. Recording and lookup
 * may run on different threads.
 */
#include "services/CopyRecording.h"

#include "services/CopyRecordingGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

TEST(CopyRecording, RecordsOnlyWhileTheGuardLives)
{
    RecordCopy("/src/before.jpg", "/out/before.jpg");
    {
        CCopyRecordingGuard guard;
        EXPECT_TRUE(IsCopyRecording());
        // A record made before the guard existed was dropped, not stored for later.
        EXPECT_EQ(MapCopiedPath("/out/before.jpg"), "/out/before.jpg");

        RecordCopy("/src/a.jpg", "/out/a.jpg");
        RecordCopy("/src2/a.jpg", "/out/a.jpg"); // a later record of the same target
        RecordCopy("/src/b.jpg", "/out/b.jpg");
        // The first record of a target wins; the later one from /src2 changes nothing.
        EXPECT_EQ(MapCopiedPath("/out/a.jpg"), "/src/a.jpg");
        EXPECT_EQ(MapCopiedPath("/out/b.jpg"), "/src/b.jpg");
        EXPECT_EQ(MapCopiedPath("/out/A.jpg"), "/out/A.jpg"); // case matters
        EXPECT_EQ(MapCopiedPath("/out/c.jpg"), "/out/c.jpg");
    }
    EXPECT_FALSE(IsCopyRecording());
    EXPECT_EQ(MapCopiedPath("/out/a.jpg"), "/out/a.jpg");
}

TEST(CopyRecording, GuardEndsRecordingOnAnException)
{
    try {
        CCopyRecordingGuard guard;
        RecordCopy("/src/a.jpg", "/out/a.jpg");
        throw std::runtime_error("publish failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(IsCopyRecording());
    EXPECT_EQ(MapCopiedPath("/out/a.jpg"), "/out/a.jpg");
}

TEST(CopyRecording, WorkerRecordsWhileTheUserInterfaceLooksUp)
{
    CCopyRecordingGuard guard;
    std::thread worker([] {
        for (int i = 0; i < 2000; ++i)
            RecordCopy(CString("/src/") + CString(std::to_string(i)), "/out/x.jpg");
    });
    for (int i = 0; i < 2000; ++i)
        MapCopiedPath("/out/none.jpg");
    // The worker must end before the guard does, and before the result is read.
    worker.join();
    // All 2000 records name the same target, so the very first, from /src/0, is the one kept.
    EXPECT_EQ(MapCopiedPath("/out/x.jpg"), "/src/0");
}
