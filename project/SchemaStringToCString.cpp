#include "project/SchemaStringToCString.h"

#include "shell/core/CopyFileOrFolder.h"

CString SchemaStringToCString(CSchemaString value, const CString& folder)
{
    return CopyFileOrFolder(CString(value), folder);
}
