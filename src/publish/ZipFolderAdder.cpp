/*
 * Walks a file or folder tree depth first and passes what it finds to the archive writer.
 */
#include "publish/ZipFolderAdder.h"

#include "base/ShellPath.h"
#include "publish/SortedFolderEntries.h"
#include "publish/ZipArchiveWriter.h"

int CZipFolderAdder::AddPath(CZipArchiveWriter& archive, const CString& folderName, const CString& path)
{
    if (!folderName.IsEmpty()) {
        if (const int result = archive.AddFolderEntry(folderName, PathRemoveFileSpec(path)))
            return result;
    }
    const CString name = PathStripPath(path);
    const CString inner = folderName.IsEmpty() ? name : folderName + "/" + name;
    if (!PathIsDirectory(path))
        return archive.AddFile(inner, path);
    for (const CString& entry : SortedFolderEntries(path)) {
        if (entry.Left(1) == ".")
            continue;
        // The recursion passes inner as the folder name: a top-level folder pano with a.jpg and
        // b.jpg yields pano/, pano/a.jpg, pano/, pano/b.jpg. An empty folder gets no entry of its
        // own.
        if (const int result = AddPath(archive, inner, PathCombine(path, entry)))
            return result;
    }
    return 0;
}
