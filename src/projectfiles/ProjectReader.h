#pragma once

#include "base/CString.h"
#include "projectfiles/FileNotices.h"

class CProjectFileServices;
class CTourProject;

// Replaces the project by the content of the project file at `path`. The
// numbering of every numbered kind starts again at 0; then the file is read
// whole (skin, scenes with their hotspots, tour paths with their keyframes,
// link map, map, publish options) into new objects, and only when every
// part has been read do they replace the project, the skin window's values,
// the single-instance flags and the pages' state. A failure throws the
// binding's CXmlException (a file that cannot be read or parsed, a missing
// element), a CDomError or another exception, and leaves the project and
// the pages as they were. With `addToRecent` the path then goes to the head
// of the recent-files list. A password that did not decrypt is answered as
// a notice.
CFileNotices OpenProject(const CString& path, CTourProject& project, bool addToRecent, CProjectFileServices& services);
