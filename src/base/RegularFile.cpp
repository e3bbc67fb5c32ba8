/*
 * Loads a regular file whole into a metered block or a string through one template, ReadBounded.
 * It opens the path, checks what was opened, sizes the buffer from fstat and lets ReadToEnd fill
 * it. That size is only a first guess: the buffer is grown or cut to the bytes that arrive, and
 * the cap is checked before the allocation and again while reading. Failures leave as exceptions.
 */
#include "base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns the descriptor and closes it on every way out, exceptions included. A failed open leaves a
// negative value for the caller to test. Copying is deleted because two owners would close the
// same number twice.
class CReadDescriptor {
public:
    explicit CReadDescriptor(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
    {
    }
    ~CReadDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CReadDescriptor(const CReadDescriptor&) = delete;
    CReadDescriptor& operator=(const CReadDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

std::string Megabytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " MB";
}

[[noreturn]] void TooLarge(const std::string& path, std::uint64_t maxBytes)
{
    throw FileTooLargeError("Cannot read " + Quoted(path) + ": the file is larger than the limit of " +
                            Megabytes(maxBytes));
}

// These overloads give ReadToEnd and ReadBounded one spelling for both buffer types.
void Resize(CMeteredBlock& block, std::size_t size)
{
    block.Resize(size);
}

void Resize(std::string& text, std::size_t size)
{
    text.resize(size);
}

std::uint8_t* Data(CMeteredBlock& block)
{
    return block.data();
}

std::uint8_t* Data(std::string& text)
{
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// Reads up to `count` bytes; 0 at the end of the file. Throws FileError.
std::size_t ReadSome(int fd, std::uint8_t* into, std::size_t count, const std::string& path)
{
    for (;;) {
        const ssize_t read = ::read(fd, into, count);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        // A signal may interrupt the read before a byte has arrived; that is no failure, so the
        // read is tried again.
        if (errno != EINTR) {
            throw FileError("Cannot read " + Quoted(path) + ": " + std::strerror(errno));
        }
    }
}

// Reads into `block` until the end of the file, growing the block when the
// file has grown since its size was taken; the count read.
template <typename Buffer>
std::size_t ReadToEnd(int fd, Buffer& block, const std::string& path, std::uint64_t maxBytes)
{
    std::size_t done = 0;
    for (;;) {
        if (done < block.size()) {
            const std::size_t count = ReadSome(fd, Data(block) + done, block.size() - done, path);
            if (count == 0) {
                return done;
            }
            done += count;
            continue;
        }
        // At the size the file had: one more byte tells whether it grew.
        std::uint8_t probe = 0;
        if (ReadSome(fd, &probe, 1, path) == 0) {
            return done;
        }
        if (done + 1 > maxBytes) {
            TooLarge(path, maxBytes);
        }
        // Room for the probe byte and 1 MiB more, but never beyond the cap. The check above
        // ensures done + 1 <= maxBytes, so the new size always holds the probe byte.
        Resize(block, static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, done + 1 + (std::size_t{1} << 20))));
        Data(block)[done++] = probe;
    }
}

template <typename Buffer>
Buffer ReadBounded(const std::string& path, std::uint64_t maxBytes)
{
    const CReadDescriptor file(path);
    if (file.Get() < 0) {
        throw FileError("Cannot read " + Quoted(path) + ": " + std::strerror(errno));
    }
    // Asking the open descriptor, not the path, ties the checks to the very file that is read,
    // even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        throw FileError("Cannot read " + Quoted(path) + ": " + std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        throw FileError("Cannot read " + Quoted(path) + ": it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError("Cannot read " + Quoted(path) + ": it is not a regular file (a device, a pipe or a socket)");
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxBytes) {
        TooLarge(path, maxBytes);
    }
    Buffer buffer;
    Resize(buffer, static_cast<std::size_t>(size));
    // ReadToEnd may itself grow the buffer; the outer Resize then cuts it to the count read, which
    // also covers a file that shrank.
    Resize(buffer, ReadToEnd(file.Get(), buffer, path, maxBytes));
    return buffer;
}

} // namespace

CMeteredBlock ReadRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    return ReadBounded<CMeteredBlock>(path, maxBytes);
}

std::string ReadWholeFile(const std::string& path, std::uint64_t maxBytes)
{
    return ReadBounded<std::string>(path, maxBytes);
}
