#pragma once

#include "base/CString.h"

#include <optional>

// Path operations of the desktop shell, over std::filesystem. '/' is the
// separator; '\' in the input is read as a separator too, so that paths stored
// by the Windows program resolve. Results always use '/', have no trailing
// separator (except the root "/") and never depend on the current folder.

// The text with every '\' turned into '/'.
CString ToForwardSlashes(const CString& path);

// The relative path from `from` (a file, whose folder counts, or a folder) to
// `to`, in the forms "./name", "./sub/name", "../name", "." for the same
// folder. Empty when one path is absolute and the other is not.
std::optional<CString> PathRelativePathTo(const CString& from, bool fromIsFolder, const CString& to, bool toIsFolder);

// `more` appended to `folder` ("." and ".." folded away); `more` alone when
// it is absolute or `folder` is empty.
CString PathCombine(const CString& folder, const CString& more);

// The last component: "/a/b/c.jpg" gives "c.jpg".
CString PathStripPath(const CString& path);

// The path without its last component: "/a/b" gives "/a", "/a" gives "/",
// "name" gives "".
CString PathRemoveFileSpec(const CString& path);

// "/" for an absolute path, "" for a relative one.
CString PathStripToRoot(const CString& path);

bool PathIsDirectory(const CString& path);

// True for files and folders alike.
bool PathFileExists(const CString& path);

// True only for something that is not a folder.
bool PathIsExistingFile(const CString& path);
