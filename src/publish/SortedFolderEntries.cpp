/*
 * Lists a folder in a fixed order and counts the files of a tree by recursing over such lists.
 */
#include "publish/SortedFolderEntries.h"

#include "base/ShellPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<CString> SortedFolderEntries(const CString& folder)
{
    std::vector<CString> names;
    std::error_code error;
    fs::directory_iterator it(folder.str(), error);
    // The error_code form of increment reports a read error without throwing; the loop then ends
    // and the names read so far are kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        names.emplace_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int CountFolderTreeFiles(const CString& folder)
{
    int count = 0;
    for (const CString& name : SortedFolderEntries(folder)) {
        if (name.Left(1) == ".")
            continue;
        const CString path = PathCombine(folder, name);
        std::error_code error;
        // symlink_status looks at the link itself, so a link to a parent folder cannot cause
        // endless recursion.
        if (fs::symlink_status(path.str(), error).type() == fs::file_type::directory)
            count += CountFolderTreeFiles(path);
        else
            ++count;
    }
    return count;
}
