/*
 * Checks that an atomic write replaces a file completely or leaves it untouched, using real files
 * in a temporary directory. The fixture empties and recreates that directory before each test, and
 * counting its entries reveals leftover temporary files.
 */
#include "base/AtomicFileWriter.h"
#include "base/FileError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        m_dir = fs::temp_directory_path() / ("qm_atomic_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Gives the read-only file its permissions back before removal; the error code keeps tests
        // that never made ro.txt from throwing here.
        fs::permissions(m_dir / "ro.txt", fs::perms::owner_all, ec);
        fs::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    size_t FileCount() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(AtomicFileWriterTest, ReplacesContentAndKeepsMode)
{
    std::string target = Path("a.txt");
    WriteFileAtomically(target, "old");
    ::chmod(target.c_str(), 0640);
    WriteFileAtomically(target, "new content");
    EXPECT_EQ(ReadWholeFile(target), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileWriterTest, UncommittedWriteLeavesOldFileIntact)
{
    std::string target = Path("a.txt");
    WriteFileAtomically(target, "old");
    {
        AtomicFileWriter writer(target);
        writer.Write("half of a new");
        // No Commit: the failure path of every writer.
    }
    EXPECT_EQ(ReadWholeFile(target), "old");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileWriterTest, RefusesReadOnlyTargetAndMissingFolder)
{
    std::string target = Path("ro.txt");
    WriteFileAtomically(target, "keep");
    ::chmod(target.c_str(), 0444);
    // A rename needs write permission on the folder, not on the file, so it could replace a 0444
    // target; the writer has to refuse by itself.
    EXPECT_THROW(WriteFileAtomically(target, "new"), FileError);
    EXPECT_EQ(ReadWholeFile(target), "keep");
    EXPECT_THROW(WriteFileAtomically(Path("missing/x.txt"), "new"), FileError);
    EXPECT_THROW(WriteFileAtomically(m_dir.string(), "new"), FileError);
    EXPECT_THROW(ReadWholeFile(Path("none.txt")), FileError);
    EXPECT_THROW(ReadWholeFile(m_dir.string()), FileError);
}
