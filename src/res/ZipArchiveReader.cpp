/*
 * Opens a ZIP archive once and inflates single entries of it into strings, each bounded by the
 * caller's limit. The one handle carries a current entry: locating moves it, and the info, open,
 * read and close calls then act on it, so their order matters and two reads on one reader must not
 * overlap.
 */
#include "res/ZipArchiveReader.h"

#include "base/MeterCharge.h"
#include "res/ResourceLibrary.h"

#include <sys/stat.h>
#include <unzip.h>

namespace {

// Runs while the member initialisers do, ahead of unzOpen64. A path that stat cannot read passes
// through, so a missing file is reported by the constructor's null check instead.
std::string CheckedPath(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw ResourceError(path + ": not a regular file");
    return path;
}

} // namespace

void CZipArchiveReader::Closer::operator()(void* file) const
{
    unzClose(static_cast<unzFile>(file));
}

CZipArchiveReader::CZipArchiveReader(const std::string& path)
    : m_path(path),
      m_file(unzOpen64(CheckedPath(path).c_str()))
{
    if (!m_file)
        throw ResourceError(path + ": not a readable ZIP archive");
}

CZipArchiveReader::~CZipArchiveReader() = default;

namespace {

// Closes the entry that unzOpenCurrentFile opened when reading it fails;
// Close() ends a read that went through and reports a checksum mismatch.
struct CurrentEntry {
    unzFile file;
    bool open = true;
    ~CurrentEntry()
    {
        if (open)
            unzCloseCurrentFile(file);
    }
    bool Close()
    {
        // Cleared before closing, so the destructor does not close the entry a second time even
        // when the checksum fails.
        open = false;
        return unzCloseCurrentFile(file) == UNZ_OK;
    }
};

} // namespace

std::optional<std::string> CZipArchiveReader::ReadEntry(const std::string& name, size_t maxSize)
{
    unzFile file = static_cast<unzFile>(m_file.get());
    // Case sensitivity 1: entry names compare exactly.
    if (unzLocateFile(file, name.c_str(), 1) != UNZ_OK)
        return std::nullopt;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw ResourceError(m_path + ": entry " + name + " cannot be read");
    if (info.uncompressed_size > maxSize)
        throw ResourceError(m_path + ": entry " + name + " is too large");
    if (unzOpenCurrentFile(file) != UNZ_OK)
        throw ResourceError(m_path + ": entry " + name + " cannot be read");
    CurrentEntry entry{file};

    // The declared size only bounds the buffer; the inflated bytes decide.
    std::string bytes;
    CMeterCharge charge;
    char buffer[65536];
    for (;;) {
        int n = unzReadCurrentFile(file, buffer, sizeof buffer);
        if (n < 0)
            throw ResourceError(m_path + ": entry " + name + " is damaged");
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
        charge.Add(static_cast<size_t>(n));
        // Checked after the append, so the string can pass the limit by at most one buffer: with a
        // limit of 100000, a first 65536 bytes pass and a second full read makes 131072 and
        // throws. An entry of exactly maxSize is accepted.
        if (bytes.size() > maxSize)
            throw ResourceError(m_path + ": entry " + name + " is too large");
    }
    if (!entry.Close())
        throw ResourceError(m_path + ": entry " + name + " is damaged");
    return bytes;
}
