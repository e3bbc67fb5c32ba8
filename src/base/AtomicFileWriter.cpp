/*
 * Replaces a file in one step. The constructor checks the target and creates a temporary file
 * beside it, Write fills that file, and Commit flushes, closes and renames it, in that order.
 * Until the rename succeeds the target is untouched, and the destructor removes the temporary
 * file.
 */
#include "base/AtomicFileWriter.h"

#include "base/FileError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(const std::string& what, const std::string& path, int err)
{
    return what + " \"" + path + "\": " + std::strerror(err);
}

mode_t DefaultMode()
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the result is 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string targetPath) : m_targetPath(std::move(targetPath))
{
    struct stat st {};
    mode_t mode = DefaultMode();
    if (stat(m_targetPath.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            throw FileError("Cannot write \"" + m_targetPath + "\": it is a folder");
        }
        if (!(st.st_mode & S_IWUSR)) {
            throw FileError("Cannot write \"" + m_targetPath + "\": the file is read-only");
        }
        // Keeps the permission bits and drops the file type that st_mode also carries.
        mode = st.st_mode & 07777;
    }
    // The same folder means the same file system, which rename() needs. mkstemp replaces the X
    // characters in place, so the pattern afterwards holds the real name.
    std::string pattern = m_targetPath + ".tmpXXXXXX";
    m_fd = mkstemp(pattern.data());
    if (m_fd < 0) {
        throw FileError(Reason("Cannot write", m_targetPath, errno));
    }
    m_tempPath = pattern;
    // mkstemp creates the file with mode 0600, which the rename would otherwise carry over to the
    // target.
    fchmod(m_fd, mode);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0)
        close(m_fd);
    // After a successful rename the temporary name no longer belongs to this writer, so it is left
    // alone.
    if (!m_committed && !m_tempPath.empty())
        unlink(m_tempPath.c_str());
}

void AtomicFileWriter::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(Reason("Cannot write", m_targetPath, errno));
        }
        // write() may accept only part of the data; the rest goes in the next round.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void AtomicFileWriter::Commit()
{
    if (fsync(m_fd) != 0 || close(m_fd) != 0) {
        m_fd = -1;
        throw FileError(Reason("Cannot write", m_targetPath, errno));
    }
    m_fd = -1;
    // The data is flushed before the rename, so the target's name never points to content still
    // waiting to be written.
    if (rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
        throw FileError(Reason("Cannot replace", m_targetPath, errno));
    }
    m_committed = true;
}

void WriteFileAtomically(const std::string& targetPath, std::string_view bytes)
{
    AtomicFileWriter writer(targetPath);
    writer.Write(bytes);
    writer.Commit();
}
