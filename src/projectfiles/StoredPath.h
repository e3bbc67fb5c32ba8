#pragma once

#include "base/CString.h"
#include "xml/SchemaString.h"

// The two forms of a file path in a project or skin file: written relative
// to the folder of the file (unchanged when it has no relative form, an
// empty path empty), read back absolute against it ('\' read as a
// separator; the no-file placeholder and an empty path unchanged).
CSchemaString RelativeValue(const CString& filePath, const CString& path);
CString AbsoluteValue(const CString& filePath, const CSchemaString& stored);
