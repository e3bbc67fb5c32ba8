#pragma once

#include "base/FileError.h"
#include "base/MeteredBlock.h"

#include <cstdint>
#include <string>

// The caps on files that are read whole into memory (the README's "Limits").
// No file is read whole beyond kMaxWholeFileBytes; pictures have that cap.
constexpr std::uint64_t kMaxWholeFileBytes = std::uint64_t{1} << 30;
// Project, skin and settings files: a project of ten thousand scenes takes
// about a fifth of this.
constexpr std::uint64_t kMaxXmlFileBytes = std::uint64_t{512} << 20;

// A file larger than the cap it was read with.
class FileTooLargeError : public FileError {
public:
    using FileError::FileError;
};

// The whole content of a regular file of at most `maxBytes` bytes. The file
// is opened without blocking, so that a FIFO cannot hold the caller, and
// anything but a regular file (a folder, a device, a FIFO, a socket) is
// refused before a byte is read; so is a file over the cap, also one that
// grows past it while it is read. Throws FileError naming the file and the
// reason, FileTooLargeError for the cap, std::bad_alloc when the bytes
// cannot be had.
CMeteredBlock ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// The same as text, for the readers that parse it (XML files). The cap
// defaults to the largest.
std::string ReadWholeFile(const std::string& path, std::uint64_t maxBytes = kMaxWholeFileBytes);
