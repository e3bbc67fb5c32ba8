#include "project/StoredPath.h"

#include "shell/core/PathUtilities.h"

CSchemaString RelativeValue(const CString& filePath, const CString& path)
{
    return CSchemaString(MakeRelativePath(filePath, path));
}

CString AbsoluteValue(const CString& filePath, const CSchemaString& stored)
{
    return MakeAbsolutePath(filePath, stored.ToCString());
}
