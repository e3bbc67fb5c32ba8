/*
 * Keeps the list of recently used projects in the settings file. Each call loads the file, edits
 * its list and saves it again, so no copy is held in memory between calls.
 */
#include "projectfiles/RecentFiles.h"

#include "projectfiles/FileErrorFrame.h"
#include "services/PathUtilities.h"
#include "services/ProgramFolders.h"
#include "xml/SchemaClasses.h"
#include "xml/SettingsDoc.h"

namespace {

void PutAtHead(CFileMRUType& list, const CString& entry)
{
    for (int i = 0; i < list.GetFilePathCount(); ++i) {
        // Comparing and removing before the limit check means that reopening a listed project in a
        // full list drops no other entry.
        if (list.GetFilePathAt(i).ToCString() == entry) {
            list.RemoveFilePathAt(i);
            break;
        }
    }
    // With ten entries, the one at index 9 goes and nine remain, so the insertion below makes ten
    // again.
    if (list.GetFilePathCount() >= kRecentFileLimit) {
        list.RemoveFilePathAt(kRecentFileLimit - 1);
    }
    // An empty list has no entry to insert before, so the first one is appended.
    if (list.GetFilePathCount() == 0) {
        list.AddFilePath(CSchemaString(entry));
    } else {
        list.InsertFilePathAt(CSchemaString(entry), 0);
    }
}

} // namespace

CString GetConfigXmlPath()
{
    return JoinPath(CProgramFolders::RunningProgramFolder(), "config.xml");
}

void AddRecentFile(const CString& projectPath, const CString& configPath)
{
    RunReportingFileErrors(EFileKind::Settings, [&] {
        // Converted before the comparison, because the list holds paths in this stored form.
        const CString entry = MakeRelativePath(configPath, projectPath);
        CSettingsDoc document;
        CSettingsRootType root(document.Load(configPath.str()));
        CFileMRUType list = root.GetFileMRU();
        PutAtHead(list, entry);
        document.Save(configPath.str(), root);
    });
}
