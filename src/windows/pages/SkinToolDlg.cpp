/*
 * Hands the shared tool bar dialog its template, tool bar, bitmap and button set.
 */
#include "windows/pages/SkinToolDlg.h"

#include "windows/pages/SkinPageIds.h"

CSkinToolDlg::CSkinToolDlg()
    : CSkinToolBarDlg(IDD_SKIN_BUTTON_TOOLS, IDR_SKIN_BUTTON_TOOLS, IDB_SKIN_BUTTON_TOOLS, ESkinToolBar::Buttons)
{
}
