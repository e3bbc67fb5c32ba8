#pragma once

#include "base/CString.h"

// The folder that holds the copied images of a project or skin file: beside
// the file, named after its title ("/tours/blue.sk" gives "/tours/blue").
// Empty for an empty path.
CString SkinCopyFolder(const CString& filePath);

// Creates the folder; one that exists already, or a failure, is ignored (a
// copy into it then fails and is reported by whoever copies).
void CreateSkinCopyFolder(const CString& folder);
