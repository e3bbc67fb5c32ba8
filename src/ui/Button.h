#pragma once

#include "ui/Wnd.h"

// A push button, check box or radio button of a dialog.
class CButton : public CWnd {
public:
    // BST_CHECKED or BST_UNCHECKED; push buttons are never checked.
    int GetCheck() const;
    void SetCheck(int check);
};
