#include "base/RegularFile.h"
#include "base/BufferMeter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A reader that blocked would stop the test here instead of hanging it.
class AlarmGuard {
public:
    AlarmGuard() { ::alarm(20); }
    ~AlarmGuard() { ::alarm(0); }
};

std::string SparseFile(const ScratchFolder& dir, const std::string& name, std::uint64_t size)
{
    const std::string path = dir / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
    return path;
}

std::string Refusal(const std::string& path, std::uint64_t cap)
{
    try {
        ReadRegularFile(path, cap);
    } catch (const FileError& error) {
        return error.what();
    }
    return "read";
}

} // namespace

TEST(RegularFile, ReadsRegularFilesWholeUpToTheCap)
{
    ScratchFolder dir;
    const std::string path = dir.Write("a.txt", "content");
    const CMeteredBlock block = ReadRegularFile(path, 7);
    EXPECT_EQ(std::string(block.begin(), block.end()), "content");
    EXPECT_EQ(ReadWholeFile(path, 7), "content");
    EXPECT_TRUE(ReadRegularFile(dir.Write("empty", ""), 0).empty());

    // A file that holds more than its size said when it was opened (it grew,
    // or it is one of the kernel's, whose size is 0) is read to its end, and
    // still only up to the cap.
    const std::string status = ReadWholeFile("/proc/self/status", kMaxXmlFileBytes);
    EXPECT_NE(status.find("Name:"), std::string::npos);
    EXPECT_THROW(ReadRegularFile("/proc/self/status", 16), FileTooLargeError);
}

// What a hostile path may name: none of it holds the reader or costs memory,
// and each refusal says why.
TEST(RegularFile, RefusesWhatIsNoRegularFileAndFilesOverTheCap)
{
    ScratchFolder dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = SparseFile(dir, "large.bin", kMaxXmlFileBytes + 1);
    struct Case {
        std::string path;
        std::uint64_t cap;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/zero", kMaxWholeFileBytes, "not a regular file"},
        {"/dev/null", kMaxWholeFileBytes, "not a regular file"},
        {fifo, kMaxWholeFileBytes, "not a regular file"},
        {dir.Path(), kMaxWholeFileBytes, "it is a folder"},
        {dir / "missing", kMaxWholeFileBytes, "No such file"},
        {large, kMaxXmlFileBytes, "larger than the limit of 512 MB"},
        {dir.Write("four", "1234"), 3, "larger than the limit"},
    };
    AlarmGuard alarm;
    CBufferMeter::ResetPeak();
    const std::size_t held = CBufferMeter::Held();
    for (const Case& c : cases) {
        const std::string message = Refusal(c.path, c.cap);
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.path << ": " << message;
        EXPECT_NE(message.find(c.path), std::string::npos) << message;
        EXPECT_THROW(ReadWholeFile(c.path, c.cap), FileError) << c.path;
    }
    EXPECT_EQ(CBufferMeter::Peak(), held);
    EXPECT_THROW(ReadRegularFile(large, kMaxXmlFileBytes), FileTooLargeError);
}
