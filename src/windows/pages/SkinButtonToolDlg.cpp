/*
 * Hands the element tools' resource ids and tool list to the shared dialog.
 */
#include "windows/pages/SkinButtonToolDlg.h"

#include "windows/pages/SkinPageIds.h"

CSkinButtonToolDlg::CSkinButtonToolDlg()
    : CSkinToolBarDlg(IDD_SKIN_ELEMENT_TOOLS, IDR_SKIN_ELEMENT_TOOLS, IDB_SKIN_ELEMENT_TOOLS, ESkinToolBar::Elements)
{
}
