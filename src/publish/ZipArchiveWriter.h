#pragma once

#include "base/CString.h"

#include <memory>

// Frees a minizip zipFile (kept as void* so that users need no minizip header).
struct ZipFileDeleter {
    void operator()(void* zip) const;
};

// Writes a ZIP archive with minizip. The archive is built in a temporary file
// beside the target and renamed over it by Close, so a failed archive never
// replaces a good one and leaves nothing behind. Entry names use "/"; files
// are deflated except those whose names end in a suffix of an already
// compressed format, which are stored. Entry times are the source files'
// modification times. Every add returns 0 or a nonzero error code.
class CZipArchiveWriter {
public:
    // None when the archive cannot be created.
    static std::unique_ptr<CZipArchiveWriter> Create(const CString& path);
    ~CZipArchiveWriter();
    CZipArchiveWriter(const CZipArchiveWriter&) = delete;
    CZipArchiveWriter& operator=(const CZipArchiveWriter&) = delete;

    // The contents of the file at `filePath` under `name` ('\' turns into '/').
    int AddFile(const CString& name, const CString& filePath);
    // An entry without data; "/" is appended when the name lacks one. Its
    // time is that of `folderPath` when given.
    int AddFolderEntry(const CString& name, const CString& folderPath = CString());
    // Writes the central directory and puts the archive in place; nonzero
    // when that fails (the target is then unchanged).
    int Close();

    // True for the suffixes that are stored without compression.
    static bool IsStoredName(const CString& name);

private:
    CZipArchiveWriter(CString target, CString temp, void* zip);
    int AddEntry(const CString& name, const CString& sourcePath, bool folder);

    CString m_target;
    CString m_temp;
    std::unique_ptr<void, ZipFileDeleter> m_zip;
};
