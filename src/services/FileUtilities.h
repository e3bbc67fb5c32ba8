#pragma once

#include "base/CString.h"

#include <cstdint>

// Tests of files that report by their result and never show a message.

// True when the path names a file that can be opened for reading; false for
// a folder (and for pipes and devices).
bool FileExists(const CString& path);

// True when the path names an existing folder.
bool FolderExists(const CString& path);

// True when FileExists, or when a new file can be created at the path; a file
// so created is removed again. An existing entry is never touched.
bool CanCreateFile(const CString& path);

// The size in bytes; 0 when the file cannot be opened for reading or is a
// folder.
std::uint64_t GetFileSizeOf(const CString& path);

// False when the sizes differ, else whether all bytes are equal. Files that
// cannot be read count as empty, so two missing files are equal.
bool FilesAreEqual(const CString& first, const CString& second);
