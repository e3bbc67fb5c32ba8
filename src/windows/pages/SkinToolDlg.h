#pragma once

#include "windows/pages/SkinToolBarDlg.h"

// The skin page's tool bar of the select tool and the seventeen button
// kinds (template 186, tool bar 184, pictures 227).
class CSkinToolDlg : public CSkinToolBarDlg {
public:
    CSkinToolDlg();
};
