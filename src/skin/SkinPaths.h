#pragma once

#include "base/CString.h"

class CTourProject;

// The path relative to the folder of `file` (the file being written), as the
// skin writers store links; unchanged when it has no relative form, and an
// empty path or an empty file leave it unchanged.
CString RelativeToFile(const CString& file, const CString& path);

// The display name of a scene of the project by its image path; empty
// without a project or such a scene.
CString SceneDisplayName(const CTourProject* project, const CString& imagePath);
