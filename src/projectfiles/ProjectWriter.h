#pragma once

#include "base/CString.h"
#include "projectfiles/FileNotices.h"

class CProjectFileServices;
class CTourProject;

// Writes the whole project file "VirtualTour" at `path`: Software, Version,
// Skin, SceneSet, TourPathSet, LinkMap, Map, PublishOption. Paths are stored
// relative to the file, the skin's images copied into the folder named
// after it; the output page is stored only with `relativeOutput`. The file
// is replaced atomically, so on any failure the previous file is left as it
// was; only after it was written is the path put at the head of the
// recent-files list (with `addToRecent`). Failures throw (CXmlException,
// CDomError, others); what succeeded only in part is answered.
CFileNotices SaveProject(const CString& path, const CTourProject& project, bool addToRecent, bool relativeOutput,
                         CProjectFileServices& services);
