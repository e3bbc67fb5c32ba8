#pragma once

#include "ui/Dialog.h"

// A dialog embedded in another window (a pane of a page or dialog): Enter
// and Escape do not close it.
class CPaneDialog : public CDialog {
public:
    using CDialog::CDialog;

    void OnOK() override {}
    void OnCancel() override {}
};
