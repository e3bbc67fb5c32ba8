/*
 * Makes uniquely named temporary files, by default in one private folder that the whole process
 * shares. The folder object checks its folder at each request and deletes it when it is destroyed.
 */
#include "services/TempFileName.h"

#include "base/FileError.h"
#include "services/FolderTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::string SystemTempFolder()
{
    // A TMPDIR that is set but empty counts as unset.
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// Owns the private folder for the life of the process.
class CPrivateTempFolder {
public:
    ~CPrivateTempFolder()
    {
        if (!m_path.empty())
            DeleteFolderTree(CString(m_path));
    }

    std::string Get()
    {
        // The lock covers check and creation, so two threads cannot each make a folder.
        std::lock_guard lock(m_mutex);
        struct stat st {};
        // lstat does not follow links, so a symbolic link in the folder's place also leads to a
        // new folder.
        if (m_path.empty() || ::lstat(m_path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            Make();
        return m_path;
    }

private:
    void Make()
    {
        std::string pattern = SystemTempFolder() + "/quillmarch-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            throw FileError("Cannot create a temporary folder in " + SystemTempFolder() + ": " + std::strerror(errno));
        }
        m_path = pattern;
    }

    std::mutex m_mutex;
    std::string m_path;
};

CPrivateTempFolder& PrivateFolder()
{
    static CPrivateTempFolder folder;
    return folder;
}

} // namespace

CString GetPrivateTempFolder()
{
    return CString(PrivateFolder().Get());
}

CString GetTempFileNameQM()
{
    return GetTempFileNameIn(CString(PrivateFolder().Get()));
}

CString GetTempFileNameIn(const CString& folder)
{
    std::string pattern = folder.str() + "/QMXXXXXX.tmp";
    // The 4 is the length of ".tmp", which follows the six X that the call replaces.
    int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0)
        throw FileError("Cannot create a temporary file in " + pattern + ": " + std::strerror(errno));
    ::close(fd);
    return CString(pattern);
}
