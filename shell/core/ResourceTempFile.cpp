/*
 * Copies an embedded resource into a new temporary file and returns its path, for callers that
 * need a file rather than bytes. The file stays on disk after a success.
 */
#include "shell/core/ResourceTempFile.h"

#include "platform/base/AtomicFileWriter.h"
#include "platform/res/ResourceLibrary.h"
#include "shell/core/FolderTree.h"
#include "shell/core/TempFileName.h"

CString WriteResourceToTempFile(int id, const std::string& type)
{
    const CResourceLibrary* library = GetResourceModule();
    const std::string* bytes = library ? library->FindData(type, id) : nullptr;
    CString path = GetTempFileNameQM();
    try {
        // A missing library or resource yields an empty file, not an error.
        WriteFileAtomically(path.str(), bytes ? *bytes : std::string());
    } catch (...) {
        // The caller never learns the path when this throws, so the file must go here.
        DeleteFileForced(path);
        throw;
    }
    return path;
}
