/*
 * Answers questions about files on disk: whether they exist, can be created, how large they are
 * and whether two hold the same bytes. The existence, size and comparison checks open the file
 * through one scoped reader, so they describe what this process can read, and the descriptor is
 * closed on each return path. The reader itself reports no errors: a path that cannot be opened
 * leaves it closed with size 0.
 */
#include "shell/core/FileUtilities.h"

#include "platform/base/ShellPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// A file descriptor closed when it goes out of scope.
class CReadFile {
public:
    explicit CReadFile(const CString& path)
    {
        if (path.IsEmpty()) return;
        int fd = ::open(ToForwardSlashes(path), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        // open() with O_RDONLY succeeds on a folder too, so folders are turned away here and
        // FileExists is false for them.
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            return;
        }
        m_fd = fd;
        m_size = static_cast<std::uint64_t>(st.st_size);
    }
    ~CReadFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CReadFile(const CReadFile&) = delete;
    CReadFile& operator=(const CReadFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    std::uint64_t Size() const { return m_size; }

    // Fills `buffer` as far as the file goes; the count read, 0 at the end or
    // on an error.
    size_t ReadFull(char* buffer, size_t count)
    {
        // read() may return fewer bytes than asked. Looping until the buffer is full lets
        // FilesAreEqual compare blocks that cover the same offsets in both files.
        size_t done = 0;
        while (m_fd >= 0 && done < count) {
            ssize_t n = ::read(m_fd, buffer + done, count - done);
            // A signal before any data arrived is no failure; the read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        return done;
    }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

}  // namespace

bool FileExists(const CString& path)
{
    return CReadFile(path).IsOpen();
}

bool FolderExists(const CString& path)
{
    return PathIsDirectory(path);
}

bool CanCreateFile(const CString& path)
{
    if (FileExists(path)) return true;
    if (path.IsEmpty()) return false;
    CString native = ToForwardSlashes(path);
    // O_EXCL makes the call fail if the file has appeared since the check above, so the unlink
    // below removes just the file created here.
    int fd = ::open(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(native);
    return true;
}

std::uint64_t GetFileSizeOf(const CString& path)
{
    return CReadFile(path).Size();
}

bool FilesAreEqual(const CString& first, const CString& second)
{
    CReadFile a(first);
    CReadFile b(second);
    // Different sizes settle the answer without reading any content.
    if (a.Size() != b.Size()) return false;
    std::vector<char> bufferA(65536);
    std::vector<char> bufferB(65536);
    for (;;) {
        size_t n = a.ReadFull(bufferA.data(), bufferA.size());
        size_t m = b.ReadFull(bufferB.data(), bufferB.size());
        // The counts are compared first, so memcmp sees only bytes that both reads filled.
        if (n != m || std::memcmp(bufferA.data(), bufferB.data(), n) != 0) return false;
        if (n == 0) return true;
    }
}
