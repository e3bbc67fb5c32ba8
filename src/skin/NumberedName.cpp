/*
 * Appends the number straight after the loaded string, so any space between them must come from
 * that string.
 */
#include "skin/NumberedName.h"

#include "res/ResourceLibrary.h"

CString NumberedName(int nameStringId, int number)
{
    CString name = LoadResString(nameStringId);
    name.AppendFormat("%d", number);
    return name;
}
