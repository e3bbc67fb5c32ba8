/*
 * Checks and creates folders through POSIX calls and reports failure by the return value.
 * CreatePath relies on CanEnterFolder both to skip folders that are there already and to settle a
 * failed mkdir.
 */
#include "publish/PublishFolders.h"

#include "base/ShellPath.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool CanEnterFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return false;
    struct stat info {};
    return stat(folder, &info) == 0 && S_ISDIR(info.st_mode) && access(folder, X_OK) == 0;
}

bool CreatePath(const CString& filePath)
{
    const CString path = ToForwardSlashes(filePath);
    std::vector<int> separators;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == '/')
            separators.push_back(i);
    }
    if (separators.empty())
        return false;
    // mkdir makes one level at a time, so parents come first: a/b/p.html gives a, then a/b.
    for (int position : separators) {
        if (position == 0)
            continue; // the root
        const CString folder = path.Left(position);
        if (CanEnterFolder(folder))
            continue;
        // EEXIST still counts as success when the folder can be entered now, as when another
        // process made it after the check above.
        if (mkdir(folder, 0777) != 0 && !(errno == EEXIST && CanEnterFolder(folder)))
            return false;
    }
    return true;
}

CString MakeTempOutputPath()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && *tmp) ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::string pattern = base + "/kesXXXXXX";
    // The X characters are replaced in place, so the string holds the real path afterwards.
    if (!mkdtemp(pattern.data())) // mkdtemp makes the folder with mode 0700
        return {};
    return CString(pattern);
}
