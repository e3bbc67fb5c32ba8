/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and deletes
 * it with the object.
 */
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "qmtest-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters in place, so `pattern` is the real
    // path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder in " + fs::temp_directory_path().string());
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // A folder is opened up before the iterator steps into it; links are skipped, since the
        // change would reach their target.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(m_path, ec);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const
{
    std::string path = *this / name;
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ScratchFolder::MakeFolder(const std::string& name) const
{
    std::string path = *this / name;
    fs::create_directories(path);
    return path;
}
