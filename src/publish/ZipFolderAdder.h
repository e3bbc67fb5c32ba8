#pragma once

#include "base/CString.h"

class CZipArchiveWriter;

// Adds a file, or a folder tree, to an archive that is open for writing.
class CZipFolderAdder {
public:
    virtual ~CZipFolderAdder() = default;

    // With a folder name, first adds that folder's entry. A file at `path`
    // becomes the entry "<folder name>/<file name>" (or its bare name at the
    // top level); a folder adds its entries, sorted by name and skipping
    // names that begin with ".", below "<folder name>/<its name>". A folder
    // entry thus precedes each of a folder's own entries. 0 on success, else
    // the writer's first nonzero code; a folder that cannot be listed adds
    // nothing and gives 0.
    int AddPath(CZipArchiveWriter& archive, const CString& folderName, const CString& path);
};
