#pragma once

#include "base/CString.h"

class CProjectFileServices;
class CTourProject;

// Whether the project differs from its file. The project is written into a
// temporary copy beside its file (so that its paths, stored relative to the
// file, come out as in the file) and compared byte by byte: a project that,
// written without its output page, is the empty-project template is not
// modified, nor is one that has no file yet; otherwise the copy, with its
// picture folder's name put back to the project's, must equal the file. A
// missing file, and any failure (after its numbered error), count as
// modified: the user is then asked rather than losing work. The copy, its
// picture folder and the template's copy are removed on every way out.
bool IsProjectModified(const CTourProject& project, const CString& projectPath, bool hasFile,
                       CProjectFileServices& services);
