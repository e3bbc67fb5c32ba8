#pragma once

#include "base/CString.h"
#include "xml/SchemaString.h"

// The skin copier's path copy: the value's text taken as a file path is
// copied into `folder` by CopyFileOrFolder, and the copy's path comes back
// (the no-file placeholder and an empty path unchanged). A plain conversion
// of a value to CString is CSchemaString's own operator CString.
CString SchemaStringToCString(CSchemaString value, const CString& folder);
