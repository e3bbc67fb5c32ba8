#pragma once

#include "base/CString.h"

#include <vector>

class CWnd;

// One recent project as the wizard lists it: its file name, and its path
// made absolute against the folder of "config.xml".
struct CRecentProject {
    CString name;
    CString path;

    friend bool operator==(const CRecentProject&, const CRecentProject&) = default;
};

// The recent-files list of the settings file at `configPath`, newest
// first. A file that cannot be read gives what was read before the failure
// after the settings file's numbered error (EM057 to EM059) over `owner`.
std::vector<CRecentProject> ReadRecentProjects(const CString& configPath, CWnd* owner = nullptr);
