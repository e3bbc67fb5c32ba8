/*
 * Picks a name in the target folder for a source file, copies the content there and returns the
 * path. Names are tried in turn until one is free or already holds a file equal to the source, so
 * copying the same file again reuses the earlier copy. Placeholder and empty sources return before
 * a target is built.
 */
#include "services/CopyFileOrFolder.h"

#include "base/ShellPath.h"
#include "services/CopyRecording.h"
#include "services/FileDescriptor.h"
#include "services/FileUtilities.h"
#include "services/PathUtilities.h"
#include "services/PlaceholderText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Anything at the path, a dangling link included.
bool EntryExists(const CString& path)
{
    struct stat st {};
    return ::lstat(ToForwardSlashes(path), &st) == 0;
}

bool WriteAll(int fd, const char* data, size_t count)
{
    // write may take fewer bytes than asked, so the loop moves on by what was taken; an
    // interrupted call is repeated.
    while (count > 0) {
        ssize_t n = ::write(fd, data, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

bool CopyContent(int from, int to)
{
    std::vector<char> buffer(65536);
    for (;;) {
        ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!WriteAll(to, buffer.data(), static_cast<size_t>(n)))
            return false;
    }
}

// Copies into a new file (never over an existing one) with the source's
// permission bits; a failed copy removes what it wrote.
bool CopyToNewFile(const CString& source, const CString& target)
{
    // Non-blocking, so that a FIFO named as the source cannot hold the copy.
    CFileDescriptor in(::open(ToForwardSlashes(source), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (in.Get() < 0 || ::fstat(in.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    CString native = ToForwardSlashes(target);
    // O_EXCL makes the open fail if something has appeared at the path since the name was found
    // free. The mask drops the set-id and sticky bits, and the process's umask still applies.
    CFileDescriptor out(::open(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
    if (out.Get() < 0)
        return false;
    bool ok = CopyContent(in.Get(), out.Get());
    // Close stands on the left so that it runs even after a failed copy; its own failure also
    // fails the copy.
    ok = out.Close() && ok;
    // Reached only once the exclusive open has succeeded, so the file removed is one this call
    // created.
    if (!ok)
        ::unlink(native);
    return ok;
}

} // namespace

CString CopyFileOrFolder(const CString& source, const CString& targetFolder)
{
    if (IsNoFilePlaceholder(source))
        return source;
    if (source.IsEmpty())
        return CString();

    const CString firstTarget = JoinPath(targetFolder, GetFileNamePart(source));
    // The source already lies in the target folder under this very path, so it is recorded and
    // kept without copying.
    if (firstTarget == source) {
        RecordCopy(source, firstTarget);
        return firstTarget;
    }

    const CString title = GetFileTitlePart(firstTarget);
    const CString extension = GetFileNamePart(firstTarget).Mid(title.GetLength());

    CString target = firstTarget;
    // With "photo.jpg" split into "photo" and ".jpg", the names tried are photo.jpg, photo1.jpg,
    // photo2.jpg and so on. A dangling link counts as taken and moves the search to the next
    // number.
    for (int k = 1; EntryExists(target); ++k) {
        if (FileExists(target) && FilesAreEqual(source, target))
            return target;
        CString numbered;
        numbered.Format("%s%d%s", title.GetString(), k, extension.GetString());
        target = JoinPath(targetFolder, numbered);
    }
    CopyToNewFile(source, target);
    RecordCopy(source, target);
    return target;
}
