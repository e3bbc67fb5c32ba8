/*
 * Loads the settings document and turns each stored recent-file entry into a name and an absolute
 * path, with the whole read wrapped in the settings file's error reporting.
 */
#include "editing/RecentProjectList.h"

#include "projectfiles/FileErrorFrame.h"
#include "services/PathUtilities.h"
#include "xml/SchemaClasses.h"
#include "xml/SettingsDoc.h"

std::vector<CRecentProject> ReadRecentProjects(const CString& configPath, CWnd* owner)
{
    // Declared outside the lambda so that entries added before a failure are still returned.
    std::vector<CRecentProject> projects;
    RunReportingFileErrors(
        EFileKind::Settings,
        [&] {
            CSettingsDoc document;
            CSettingsRootType root(document.Load(configPath.str()));
            CFileMRUType list = root.GetFileMRU();
            for (int i = 0; i < list.GetFilePathCount(); ++i) {
                const CString stored = list.GetFilePathAt(i).ToCString();
                projects.push_back({GetFileNamePart(stored), MakeAbsolutePath(configPath, stored)});
            }
        },
        owner);
    return projects;
}
