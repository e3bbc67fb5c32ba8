/*
 * Derives the start-up folders from the program folder, finds that folder through the running
 * process, and builds the window title. The folder paths are only joined; CheckInstallation is the
 * one that tests for existence.
 */
#include "services/ProgramFolders.h"

#include "base/ShellPath.h"
#include "res/ResourceLibrary.h"
#include "services/ServiceStringIds.h"

#include <filesystem>
#include <system_error>

CProgramFolders CProgramFolders::FromProgramFolder(const CString& programFolder)
{
    CProgramFolders folders;
    folders.program = programFolder;
    folders.skin = PathCombine(programFolder, "skin");
    folders.project = PathCombine(programFolder, "samples");
    // Pictures and sounds start in the samples folder too, so the project folder must be set
    // before these two lines.
    folders.image = folders.project;
    folders.sound = folders.project;
    folders.output = PathCombine(programFolder, "output");
    folders.helpFile = PathCombine(programFolder, "help/quillmarch.htm");
    folders.language = PathCombine(programFolder, "language");
    return folders;
}

CString CProgramFolders::RunningProgramFolder()
{
    std::error_code ec;
    // On Linux this link names the running executable, so the result does not depend on where the
    // program was started. The current folder serves only when the link cannot be read.
    auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return CString(std::filesystem::current_path(ec).string());
    return CString(executable.parent_path().string());
}

bool CheckInstallation(const CString& programFolder)
{
    if (!PathIsExistingFile(PathCombine(programFolder, "config.xml")))
        return false;
    for (const char* folder : {"samples", "output", "resources", "skin"}) {
        if (!PathIsDirectory(PathCombine(programFolder, folder)))
            return false;
    }
    return true;
}

CString MakeWindowTitle(const CString& name)
{
    CString title = LoadResString(IDS_PROGRAM_NAME);
    if (!name.IsEmpty())
        title += "-" + name;
    return title;
}
