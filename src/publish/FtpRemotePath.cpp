#include "publish/FtpRemotePath.h"

namespace {

// Every byte but the unreserved characters of a URL is written as %XX, so a
// name never changes the structure of the URL it is put in.
std::string PercentEncode(const std::string& name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : name) {
        bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                          ch == '-' || ch == '.' || ch == '_' || ch == '~';
        if (unreserved) {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 0x0F];
        }
    }
    return out;
}

} // namespace

CFtpRemotePath CFtpRemotePath::Parse(const CString& text)
{
    CFtpRemotePath path;
    std::string name;
    auto flush = [&] {
        if (!name.empty() && name != ".")
            path.m_names.push_back(name);
        name.clear();
    };
    const std::string& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (ch == '/' || ch == '\\') {
            if (i == 0)
                path.m_absolute = true;
            flush();
        } else {
            name += ch;
        }
    }
    flush();
    return path;
}

CFtpRemotePath CFtpRemotePath::Root()
{
    CFtpRemotePath path;
    path.m_absolute = true;
    return path;
}

CFtpRemotePath CFtpRemotePath::Child(const std::string& name) const
{
    CFtpRemotePath child = *this;
    child.m_names.push_back(name);
    return child;
}

CFtpRemotePath CFtpRemotePath::Parent() const
{
    CFtpRemotePath parent = *this;
    if (!parent.m_names.empty())
        parent.m_names.pop_back();
    return parent;
}

CFtpRemotePath CFtpRemotePath::Resolve(const CFtpRemotePath& path) const
{
    if (path.m_absolute)
        return path;
    CFtpRemotePath joined = *this;
    joined.m_names.insert(joined.m_names.end(), path.m_names.begin(), path.m_names.end());
    return joined;
}

std::string CFtpRemotePath::UrlPath(const std::string& fileName) const
{
    // The client reads "%2F" as a first folder named "/", which starts the
    // walk at the server's root instead of the login folder.
    std::string url = m_absolute ? "%2F" : "";
    for (const std::string& name : m_names)
        url += PercentEncode(name) + "/";
    return url + PercentEncode(fileName);
}

CString CFtpRemotePath::Text() const
{
    std::string text = m_absolute ? "/" : "";
    for (size_t i = 0; i < m_names.size(); ++i)
        text += (i ? "/" : "") + m_names[i];
    return CString(text);
}
