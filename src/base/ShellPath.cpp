/*
 * Handles paths as text: each function first turns '\' into '/', and most then work on the result
 * of Clean, which folds "." and ".." without looking at the disk. PathRelativePathTo compares two
 * cleaned paths component by component, and PathCombine joins first and cleans afterwards. Only
 * the three existence tests at the end ask the file system.
 */
#include "base/ShellPath.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// True when lexical normalisation leaves the path as it is: no empty
// component (no "//", no trailing "/"), no "." and no "..". Paths that a
// project stores are mostly so, and the check is far cheaper.
bool IsNormal(std::string_view s)
{
    // front() needs a non-empty string, which Clean checks before it calls this.
    std::size_t start = s.front() == '/' ? 1 : 0;
    if (start == s.size())
        return start == 1; // "/" alone
    // The bound includes s.size() so that a trailing '/' is seen as an empty last part: "a/"
    // reaches start 2, finds "" and is not normal.
    while (start <= s.size()) {
        std::size_t end = s.find('/', start);
        if (end == std::string_view::npos)
            end = s.size();
        const std::string_view part = s.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string Clean(const CString& path)
{
    std::string s = ToForwardSlashes(path).str();
    if (s.empty() || IsNormal(s))
        return s;
    std::string normal = fs::path(s).lexically_normal().generic_string();
    // lexically_normal keeps a trailing separator ("a/b/" stays so); it is cut here, but a lone
    // "/" remains.
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    if (normal == ".")
        return s.front() == '/' ? "/" : ".";
    return normal;
}

// The components of a cleaned path, as views into it.
std::vector<std::string_view> Components(std::string_view cleaned)
{
    // The leading '/' leaves no trace, so "/a" and "a" give the same parts; callers must compare
    // absoluteness themselves. The views are valid only while the cleaned string lives.
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (pos <= cleaned.size()) {
        size_t next = cleaned.find('/', pos);
        if (next == std::string_view::npos)
            next = cleaned.size();
        std::string_view part = cleaned.substr(pos, next - pos);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        pos = next + 1;
    }
    return parts;
}

bool IsAbsolute(const std::string& s)
{
    return !s.empty() && s.front() == '/';
}

} // namespace

CString ToForwardSlashes(const CString& path)
{
    CString out = path;
    out.Replace('\\', '/');
    return out;
}

std::optional<CString> PathRelativePathTo(const CString& from, bool fromIsFolder, const CString& to, bool toIsFolder)
{
    std::string fromClean = Clean(from);
    std::string toClean = Clean(to);
    if (IsAbsolute(fromClean) != IsAbsolute(toClean))
        return std::nullopt;
    std::vector<std::string_view> base = Components(fromClean);
    if (!fromIsFolder && !base.empty())
        base.pop_back();
    std::vector<std::string_view> target = Components(toClean);
    (void)toIsFolder;

    // From the file "/a/b/c.xml" to "/a/d/e.jpg": the base is {a, b}, the target {a, d, e.jpg} and
    // common is 1. One step up and the remaining target parts give "../d/e.jpg".
    size_t common = 0;
    while (common < base.size() && common < target.size() && base[common] == target[common])
        ++common;

    std::string out;
    size_t ups = base.size() - common;
    if (ups == 0) {
        out = ".";
    } else {
        for (size_t i = 0; i < ups; ++i)
            out += (i ? "/.." : "..");
    }
    for (size_t i = common; i < target.size(); ++i) {
        out += '/';
        out += target[i];
    }
    return CString(out);
}

CString PathCombine(const CString& folder, const CString& more)
{
    std::string f = ToForwardSlashes(folder).str();
    std::string m = ToForwardSlashes(more).str();
    if (m.empty())
        return CString(Clean(CString(f)));
    if (f.empty() || IsAbsolute(m))
        return CString(Clean(CString(m)));
    // Cleaning after the join lets ".." in the second part eat into the folder: "/a/b" with
    // "../c.jpg" gives "/a/c.jpg".
    return CString(Clean(CString(f + "/" + m)));
}

CString PathStripPath(const CString& path)
{
    // Clean is not used here, so a last component of ".." is returned as it stands.
    std::string s = ToForwardSlashes(path).str();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    if (s == "/")
        return CString("");
    auto slash = s.rfind('/');
    return CString(slash == std::string::npos ? s : s.substr(slash + 1));
}

CString PathRemoveFileSpec(const CString& path)
{
    // Clean has removed trailing separators, so "/a/b/" gives "/a" and not "/a/b".
    std::string s = Clean(path);
    if (s.empty() || s == "/")
        return CString(s);
    auto slash = s.rfind('/');
    if (slash == std::string::npos)
        return CString("");
    if (slash == 0)
        return CString("/");
    return CString(s.substr(0, slash));
}

CString PathStripToRoot(const CString& path)
{
    return CString(IsAbsolute(ToForwardSlashes(path).str()) ? "/" : "");
}

bool PathIsDirectory(const CString& path)
{
    // With an error_code the query does not throw on a file system error such as a denied folder;
    // the answer is then false.
    std::error_code ec;
    return !path.IsEmpty() && fs::is_directory(fs::path(ToForwardSlashes(path).str()), ec);
}

bool PathFileExists(const CString& path)
{
    std::error_code ec;
    return !path.IsEmpty() && fs::exists(fs::path(ToForwardSlashes(path).str()), ec);
}

bool PathIsExistingFile(const CString& path)
{
    std::error_code ec;
    // Devices and FIFOs pass this test too; only folders are ruled out.
    fs::path p(ToForwardSlashes(path).str());
    return !path.IsEmpty() && fs::exists(p, ec) && !fs::is_directory(p, ec);
}
