/*
 * Answers questions about files mostly through a small reader that accepts regular files alone.
 * The reader settles in its constructor whether the path can be read and how large the file is; a
 * failed open leaves it closed with size 0. The size and comparison functions rely on that state
 * and so need no error path of their own.
 */
#include "services/FileUtilities.h"

#include "base/ShellPath.h"
#include "services/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// A regular file open for reading.
class CReadFile {
public:
    explicit CReadFile(const CString& path)
    {
        if (path.IsEmpty())
            return;
        // Non-blocking, so that a named pipe cannot hold the caller; only a
        // regular file counts.
        m_fd.Reset(::open(ToForwardSlashes(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        struct stat st {};
        // fstat asks the open descriptor, not the path, so type and size belong to the very file
        // that is read later, even if the path is renamed in between.
        if (m_fd.IsOpen() && (::fstat(m_fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)))
            m_fd.Reset();
        if (!m_fd.IsOpen())
            return;
        m_size = static_cast<std::uint64_t>(st.st_size);
    }

    bool IsOpen() const { return m_fd.IsOpen(); }
    std::uint64_t Size() const { return m_size; }

    // Fills `buffer` as far as the file goes; the count read, 0 at the end or
    // on an error.
    size_t ReadFull(char* buffer, size_t count)
    {
        size_t done = 0;
        // One read may return fewer bytes than asked or be interrupted by a signal. Filling the
        // buffer completely keeps two readers in step for a block-by-block comparison.
        while (m_fd.IsOpen() && done < count) {
            ssize_t n = ::read(m_fd.Get(), buffer + done, count - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        return done;
    }

private:
    CFileDescriptor m_fd;
    std::uint64_t m_size = 0;
};

} // namespace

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
    if (FileExists(path))
        return true;
    if (path.IsEmpty())
        return false;
    CString native = ToForwardSlashes(path);
    // O_EXCL makes the open fail when any entry has this name, even a dangling link, so success
    // means that the file is new and empty.
    int fd = ::open(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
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
    if (a.Size() != b.Size())
        return false;
    std::vector<char> bufferA(65536);
    std::vector<char> bufferB(65536);
    for (;;) {
        size_t n = a.ReadFull(bufferA.data(), bufferA.size());
        size_t m = b.ReadFull(bufferB.data(), bufferB.size());
        // The counts are compared too, since a file can change after its size was taken. For two
        // equal files of 70000 bytes the rounds read 65536, 4464 and 0 bytes, and the last one
        // returns true.
        if (n != m || std::memcmp(bufferA.data(), bufferB.data(), n) != 0)
            return false;
        if (n == 0)
            return true;
    }
}
