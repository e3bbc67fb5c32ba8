#include "editing/FileDialogFilter.h"

#include "res/ResourceLibrary.h"

#include <string>

CString FileDialogFilter(int labelId, const char* suffix, const char* pattern)
{
    std::string filter = LoadResString(labelId).str() + suffix;
    filter += '\0';
    filter += pattern;
    filter += '\0';
    filter += '\0';
    return CString(std::move(filter));
}
