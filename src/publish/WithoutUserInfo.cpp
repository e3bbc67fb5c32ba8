#include "publish/WithoutUserInfo.h"

#include <string>

CString WithoutUserInfo(const CString& address)
{
    std::string text = address.str();
    const std::size_t scheme = text.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t end = text.find_first_of("/\\?#", start);
    if (end == std::string::npos)
        end = text.size();
    // The last "@" of the authority ends the user information; a password
    // may hold further "@".
    const std::size_t at = text.substr(start, end - start).rfind('@');
    if (at != std::string::npos)
        text.erase(start, at + 1);
    return CString(text);
}
