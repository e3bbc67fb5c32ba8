#pragma once

#include "base/CString.h"

#include <string>

// Writes the data resource `id` of `type` ("XML") of the resource module to
// a new temporary file (GetTempFileNameQM) and returns its path. A resource
// the library does not have, or no library, gives an empty file. Throws
// FileError when the file cannot be made or written.
CString WriteResourceToTempFile(int id, const std::string& type);
