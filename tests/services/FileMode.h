#pragma once

#include <sys/stat.h>

#include <string>

// The permission bits of a file or folder (not following a link); 0 when it
// is missing.
inline unsigned FileMode(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}
