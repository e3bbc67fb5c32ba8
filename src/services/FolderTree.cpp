#include "services/FolderTree.h"

#include "base/ShellPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsRealFolder(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entries of a folder without "." and ".."; false on a read error.
bool ListEntries(const std::string& folder, std::vector<std::string>& names)
{
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return false;
    for (;;) {
        errno = 0;
        dirent* entry = ::readdir(dir.get());
        if (!entry)
            return errno == 0;
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
}

bool DeleteTree(const std::string& folder)
{
    // Entries are removed through the folder's write permission, which a
    // read-only folder of ours gets back first, as its attributes are reset.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU) {
        ::chmod(folder.c_str(), (st.st_mode & 07777) | S_IRWXU);
    }
    std::vector<std::string> names;
    if (!ListEntries(folder, names))
        return false;
    for (const auto& name : names) {
        std::string path = folder + "/" + name;
        if (IsRealFolder(path)) {
            if (!DeleteTree(path))
                return false;
        } else {
            DeleteFileForced(CString(path));
        }
    }
    return ::rmdir(folder.c_str()) == 0;
}

} // namespace

bool DeleteFolderTree(const CString& folder)
{
    if (folder.IsEmpty())
        return false;
    std::string path = ToForwardSlashes(folder).str();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // The root and "." or ".." are never emptied: rmdir refuses them anyway,
    // after the walk would have removed everything inside.
    std::string last = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (path == "/" || last == "." || last == "..")
        return false;
    if (!IsRealFolder(path))
        return false;
    return DeleteTree(path);
}

bool DeleteFileForced(const CString& path)
{
    if (path.IsEmpty())
        return true;
    std::string native = ToForwardSlashes(path).str();
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(native.c_str()) == 0 || errno == ENOENT;
}
