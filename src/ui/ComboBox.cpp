#include "ui/ComboBox.h"

int CComboBox::SelectString(int startAfter, const CString& prefix)
{
    const int index = FindString(startAfter, prefix);
    if (index >= 0)
        SetCurSel(index);
    return index;
}
