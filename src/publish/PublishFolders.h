#pragma once

#include "base/CString.h"

// Folder operations of a publish run. None of them changes the process's
// current folder.

// True when `folder` is an existing folder that can be entered (searched).
bool CanEnterFolder(const CString& folder);

// Creates every missing folder on the way to `filePath`, not the file itself
// (for /a/b/page.html: /a, then /a/b). False for a path without any
// separator, and when a folder cannot be created or a file stands in the way.
bool CreatePath(const CString& filePath);

// Creates a new private (mode 0700) output folder named "kes" and six unique
// characters in the user's temporary folder ($TMPDIR, else /tmp) and returns
// its path; empty when none can be made.
CString MakeTempOutputPath();
