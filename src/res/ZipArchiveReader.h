#pragma once

#include <memory>
#include <optional>
#include <string>

// Reads whole entries of a ZIP archive with minizip's unzip. Throws
// ResourceError when the archive cannot be opened or is not a regular file
// (a FIFO would hold the open). The bytes of an entry being inflated are
// counted by the buffer meter.
class CZipArchiveReader {
public:
    explicit CZipArchiveReader(const std::string& path);
    ~CZipArchiveReader();
    CZipArchiveReader(const CZipArchiveReader&) = delete;
    CZipArchiveReader& operator=(const CZipArchiveReader&) = delete;

    // The content of the entry `name` (exact, case-sensitive); nothing when
    // the archive has no such entry. Throws ResourceError when the entry is
    // larger than `maxSize` (inflating stops there, whatever the entry
    // claims) or cannot be inflated (a damaged archive).
    std::optional<std::string> ReadEntry(const std::string& name, size_t maxSize);

private:
    struct Closer {
        void operator()(void* file) const;
    };
    std::string m_path;
    std::unique_ptr<void, Closer> m_file; // unzFile
};
