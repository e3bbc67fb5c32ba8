#include "ui/FileFilter.h"

#include <string>

std::vector<std::pair<CString, CString>> ParseFileFilter(std::string_view filter)
{
    const char separator =
        filter.find('\0') == std::string_view::npos && filter.find('|') != std::string_view::npos ? '|' : '\0';
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start < filter.size()) {
        size_t end = filter.find(separator, start);
        if (end == std::string_view::npos)
            end = filter.size();
        parts.push_back(filter.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::pair<CString, CString>> pairs;
    for (size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i].empty())
            break; // the empty label ends the list
        const std::string_view pattern = i + 1 < parts.size() ? parts[i + 1] : std::string_view("*");
        pairs.emplace_back(CString(parts[i]), CString(pattern.empty() ? std::string_view("*") : pattern));
    }
    return pairs;
}

CString FileFilterToWildcard(std::string_view filter)
{
    CString wildcard;
    for (const auto& [label, pattern] : ParseFileFilter(filter)) {
        if (!wildcard.IsEmpty())
            wildcard += "|";
        // '|' separates the toolkit's fields, so none may stay inside one.
        CString l = label;
        CString p = pattern;
        l.Replace('|', ' ');
        p.Replace('|', ';');
        wildcard += l + "|" + p;
    }
    return wildcard;
}

CString WithDefaultExtension(const CString& path, const CString& ext)
{
    if (ext.IsEmpty() || path.IsEmpty())
        return path;
    const int slash = path.ReverseFind('/');
    const CString name = path.Mid(slash + 1);
    if (name.IsEmpty() || name.Find('.') > 0)
        return path; // a leading dot names a hidden file, not an extension
    return path + "." + (ext[0] == '.' ? ext.Mid(1) : ext);
}
