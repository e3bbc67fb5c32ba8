#pragma once

#include "base/CString.h"

// The path relative to the folder of `file` (the file being written), as the
// skin writers store links; unchanged when it has no relative form, and an
// empty path or an empty file leave it unchanged.
CString RelativeToFile(const CString& file, const CString& path);

// The display name of a scene of the project by its image path; empty
// without a project or such a scene.
CString SceneDisplayName(const CString& imagePath);
