#pragma once

#include "base/CString.h"

// A file dialog that a file command asks for: open or save, project or
// skin files, its title and the folder it opens in. The dialog has the
// flags hide-read-only and overwrite-prompt, no default extension and no
// file name.
struct CFileDialogRequest {
    enum class EFiles { Project, Skin };

    bool open = true;
    EFiles files = EFiles::Project;
    int titleId = 0; // 0: no title
    CString folder;

    // The filter: the label string (62577 or 62578), "(*.vtp)" or
    // "(*.sk)", NUL, the pattern, NUL.
    CString GetFilter() const;
    // The extension of the files, ".vtp" or ".sk".
    CString GetExtension() const;

    friend bool operator==(const CFileDialogRequest&, const CFileDialogRequest&) = default;
};
