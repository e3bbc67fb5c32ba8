#pragma once

#include "base/CString.h"

#include <vector>

// The names in a folder, sorted byte-wise, so that what the publisher writes
// never depends on the file system's order; empty when the folder cannot be
// listed.
std::vector<CString> SortedFolderEntries(const CString& folder);

// The number of files in the folder tree, not counting entries whose names
// begin with "." (nor what lies below such folders); links count as files
// and are never followed. 0 when the folder cannot be listed.
int CountFolderTreeFiles(const CString& folder);
