#pragma once

#include "windows/pages/SkinToolBarDlg.h"

// The skin page's tool bar of the select tool and the eleven element kinds
// (template 133, tool bar 145, pictures 226).
class CSkinButtonToolDlg : public CSkinToolBarDlg {
public:
    CSkinButtonToolDlg();
};
