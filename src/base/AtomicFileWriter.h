#pragma once

#include "base/RegularFile.h"

#include <string>
#include <string_view>

// Writes a whole file so that a failure leaves the previous file intact: the
// content goes to a temporary file in the target's folder, which Commit()
// flushes and renames over the target. The target's mode is kept. A target
// that exists without write permission for its owner is refused, as a
// read-only file is (rename alone would replace it, even as root). Without a
// Commit() the temporary file is removed.
class AtomicFileWriter {
public:
    // Throws FileError when the target is read-only or the temporary file
    // cannot be created.
    explicit AtomicFileWriter(std::string targetPath);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The temporary file, for writers that need a path of their own.
    const std::string& TempPath() const { return m_tempPath; }

    // Appends to the temporary file. Throws FileError.
    void Write(std::string_view bytes);

    // Flushes and renames the temporary file over the target. Throws FileError.
    void Commit();

private:
    std::string m_targetPath;
    std::string m_tempPath;
    int m_fd = -1;
    bool m_committed = false;
};

// The whole file in one call. Throws FileError.
void WriteFileAtomically(const std::string& targetPath, std::string_view bytes);
