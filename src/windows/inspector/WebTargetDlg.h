#pragma once

#include "ui/Dialog.h"

// The web address and the browser target of the link dialog (template
// 175), a child of that dialog: Enter and Escape do not end it.
class CWebTargetDlg : public CDialog {
public:
    static constexpr int kTemplateId = 175;
    static constexpr int kFirstTargetId = 1143; // to 1146: "_blank", "_parent", "_self", "_top"
    static constexpr int kTargetCount = 4;
    static constexpr int kAddressId = 1148;

    CWebTargetDlg() : CDialog(kTemplateId) {}

    // Checks the target's radio button (none for -1) and shows the address.
    void Show(int target, const CString& address);
    // The index of the checked target, -1 when none is checked.
    int GetCheckedTarget() const;
    CString GetAddress() const { return GetDlgItemText(kAddressId); }

    void OnOK() override {}
    void OnCancel() override {}
};
