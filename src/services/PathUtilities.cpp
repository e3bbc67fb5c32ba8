/*
 * Splits, joins and resolves paths purely as text. The splitting functions rest on LastSeparator,
 * while the relative and absolute forms come from the shell path helpers, with the input handed
 * back where there is nothing to resolve. Placeholder texts are recognised before a path is taken
 * apart, since they name no file.
 */
#include "services/PathUtilities.h"

#include "base/ShellPath.h"
#include "services/PlaceholderText.h"

namespace {

bool IsSeparator(char ch)
{
    return ch == '/' || ch == '\\';
}

int LastSeparator(const CString& path)
{
    for (int i = path.GetLength() - 1; i >= 0; --i) {
        if (IsSeparator(path[i]))
            return i;
    }
    return -1;
}

bool EndsWith(const CString& text, const CString& tail)
{
    return text.GetLength() >= tail.GetLength() && text.Right(tail.GetLength()) == tail;
}

} // namespace

CString GetFileNamePart(const CString& path)
{
    int sep = LastSeparator(path);
    return sep < 0 ? path : path.Mid(sep + 1);
}

CString GetFileTitlePart(const CString& path)
{
    CString name = GetFileNamePart(path);
    int dot = name.ReverseFind('.');
    // Only the last dot counts: "tour.old.vtp" gives "tour.old", and ".profile" gives an empty
    // title.
    return dot < 0 ? name : name.Left(dot);
}

CString GetFolderPart(const CString& path)
{
    int sep = LastSeparator(path);
    if (sep < 0)
        return path;
    // Left(0) would turn the root into an empty folder.
    if (sep == 0)
        return CString("/");
    return path.Left(sep);
}

CString JoinPath(const CString& folder, const CString& name)
{
    // An empty folder must not get a separator, or the relative "a.jpg" would become the absolute
    // "/a.jpg".
    if (folder.IsEmpty() || IsSeparator(folder[folder.GetLength() - 1]))
        return folder + name;
    return folder + "/" + name;
}

CString EnsureExtension(const CString& path, const CString& extension)
{
    CString upperPath = path;
    CString upperExtension = extension;
    upperPath.MakeUpper();
    upperExtension.MakeUpper();
    // The upper-case copies serve the comparison alone: with ".sk", "a.SK" comes back as it is and
    // "a.skx" becomes "a.skx.sk".
    return EndsWith(upperPath, upperExtension) ? path : path + extension;
}

CString MakeRelativePath(const CString& baseFile, const CString& path)
{
    auto relative = PathRelativePathTo(baseFile, false, path, false);
    return relative ? *relative : path;
}

CString MakeAbsolutePath(const CString& baseFile, const CString& path)
{
    if (IsNoFilePlaceholder(path) || path.IsEmpty() || baseFile.IsEmpty())
        return path;
    // A base without any folder lies in the folder the caller's relative
    // paths start from, so the path is resolved as it stands.
    CString folder = LastSeparator(baseFile) < 0 ? CString() : GetFolderPart(baseFile);
    return PathCombine(folder, path);
}

CString GetDisplayFileName(const CString& folderName, const CString& path)
{
    CString unset = PlaceholderText(IDS_UNSET_VALUE);
    // An empty placeholder has to be ruled out first, because every path ends with the empty text
    // and would be reported as unset.
    if (!unset.IsEmpty() && EndsWith(path, unset))
        return CString();
    CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    if (!noFile.IsEmpty() && EndsWith(path, noFile))
        return noFile;
    CString name = GetFileNamePart(path);
    if (name.IsEmpty())
        return CString();
    return "./" + folderName + "/" + name;
}
