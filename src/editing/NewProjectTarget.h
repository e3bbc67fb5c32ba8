#pragma once

#include "base/CString.h"

class CWnd;

// Where a new project goes: the target that the wizard proposes and the
// checks a typed target passes.

// The project folder's next free "<base><n>.vtp": n is one more than the
// largest number that follows `base` in the titles of the folder's files
// "<base>*.vtp" (a title whose rest is no number counts as 0), 1 when there
// is none.
CString ProposeProjectPath(const CString& projectFolder, const CString& base);

// True for a path that does not start at the root, such as a bare file name.
bool IsRelativePath(const CString& path);

enum class ENewProjectTarget {
    Refused,  // empty, relative, or no file can be made there
    Existing, // a file is there, which the first save would replace
    Free,     // a new file can be made there
};
ENewProjectTarget CheckNewProjectTarget(const CString& path);

// Asks whether the existing file may be replaced (caption 62960, text
// 62961, No the default); true for Yes.
bool ConfirmReplaceExistingFile(CWnd* owner);
