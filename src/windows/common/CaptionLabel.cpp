/*
 * Colours a dialog's control only after the base class has taken it over.
 */
#include "windows/common/CaptionLabel.h"

bool CCaptionLabel::SubclassDlgItem(int id, CWnd* parent)
{
    if (!CStatic::SubclassDlgItem(id, parent)) {
        return false;
    }
    SetTextColor(kTextColor);
    SetBkColor(kBackColor);
    return true;
}
