/*
 * Takes a schema value as a path and delegates the copying.
 */
#include "projectfiles/SchemaStringToCString.h"

#include "services/CopyFileOrFolder.h"

CString SchemaStringToCString(CSchemaString value, const CString& folder)
{
    return CopyFileOrFolder(CString(value), folder);
}
