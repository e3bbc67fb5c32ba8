/*
 * Maps target i to button kFirstTargetId + i both ways: a target outside 0 to kTargetCount - 1
 * checks none, which reads back as -1.
 */
#include "windows/inspector/WebTargetDlg.h"

void CWebTargetDlg::Show(int target, const CString& address)
{
    for (int i = 0; i < kTargetCount; ++i) {
        CheckDlgButton(kFirstTargetId + i, i == target ? 1 : 0);
    }
    SetDlgItemText(kAddressId, address);
}

int CWebTargetDlg::GetCheckedTarget() const
{
    for (int i = 0; i < kTargetCount; ++i) {
        if (IsDlgButtonChecked(kFirstTargetId + i)) {
            return i;
        }
    }
    return -1;
}
