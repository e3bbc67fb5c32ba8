#pragma once

#include "base/CString.h"

// Removes a folder with everything in it; true when the folder itself was
// removed. False, with nothing removed, for an empty path, a missing folder,
// the root, a path ending in "." or "..", a file, or a link (links inside the tree are removed as links, never
// followed). When a sub-folder cannot be removed the walk stops there and
// returns false; what was removed before stays removed.
bool DeleteFolderTree(const CString& folder);

// Removes one file even when it is read-only; true when the file is gone or
// was never there. A folder at the path is left alone (false).
bool DeleteFileForced(const CString& path);
