/*
 * Loads placeholder texts from the language library and compares whole paths with the no-file
 * text.
 */
#include "services/PlaceholderText.h"

#include "res/ResourceLibrary.h"

CString PlaceholderText(int stringId)
{
    return LoadResString(stringId);
}

bool IsNoFilePlaceholder(const CString& path)
{
    CString text = PlaceholderText(IDS_DEFAULT_IMAGE);
    return !text.IsEmpty() && path == text;
}
