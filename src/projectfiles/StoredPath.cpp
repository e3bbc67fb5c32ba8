/*
 * Converts paths between their in-memory form and the stored schema strings, with filePath as the
 * base both ways.
 */
#include "projectfiles/StoredPath.h"

#include "services/PathUtilities.h"

CSchemaString RelativeValue(const CString& filePath, const CString& path)
{
    return CSchemaString(MakeRelativePath(filePath, path));
}

CString AbsoluteValue(const CString& filePath, const CSchemaString& stored)
{
    return MakeAbsolutePath(filePath, stored.ToCString());
}
