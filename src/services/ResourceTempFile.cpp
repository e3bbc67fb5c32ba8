/*
 * Copies a resource's bytes into a temporary file that is left to the caller on success.
 */
#include "services/ResourceTempFile.h"

#include "base/AtomicFileWriter.h"
#include "res/ResourceLibrary.h"
#include "services/FolderTree.h"
#include "services/TempFileName.h"

CString WriteResourceToTempFile(int id, const std::string& type)
{
    const CResourceLibrary* library = GetResourceModule();
    const std::string* bytes = library ? library->FindData(type, id) : nullptr;
    CString path = GetTempFileNameQM();
    try {
        WriteFileAtomically(path.str(), bytes ? *bytes : std::string());
    } catch (...) {
        // The caller gets no path when an exception leaves, so the file is removed here.
        DeleteFileForced(path);
        throw;
    }
    return path;
}
