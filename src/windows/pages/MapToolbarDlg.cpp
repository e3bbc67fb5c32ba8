/*
 * Fills a small dialog with one tool bar, built by CPageToolBar from a template, three picture
 * strips and a table of tips, then stretches the bar over the client area.
 */
#include "windows/pages/MapToolbarDlg.h"

#include "editing/HotspotMapStringIds.h"
#include "services/CommandIds.h"
#include "windows/pages/HotspotMapPageIds.h"

CMapToolbarDlg::CMapToolbarDlg() : CPaneDialog(IDD_MAP_TOOLBAR) {}

bool CMapToolbarDlg::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    // The numbers 3 to 11 are button positions in the bar, while the tips go by command id and are
    // turned into positions later. A change to the template's order therefore has to be followed
    // in the position list, but not in the tips.
    if (!m_toolBar.Create(this, IDR_MAP_TOOLBAR,
                          {IDB_MAP_TOOLBAR_NORMAL, IDB_MAP_TOOLBAR_HOT, IDB_MAP_TOOLBAR_DISABLED},
                          {3, 4, 6, 7, 8, 9, 10, 11},
                          {{ID_MAP_LOAD_IMAGE, IDS_TIP_LOAD_MAP},
                           {ID_MAP_REMOVE_IMAGE, IDS_TIP_REMOVE_MAP},
                           {ID_MAP_FIT_VIEW, IDS_TIP_FIT_VIEW},
                           {ID_MAP_ACTUAL_SIZE, IDS_TIP_ACTUAL_SIZE},
                           {ID_MAP_SELECT_TOOL, IDS_TIP_SELECT},
                           {ID_MAP_INSERT_IMAGE_HOTSPOT, IDS_TIP_IMAGE_HOTSPOT},
                           {ID_MAP_INSERT_URL_HOTSPOT, IDS_TIP_URL_HOTSPOT},
                           {ID_MAP_INSERT_SOUND_HOTSPOT, IDS_TIP_SOUND_HOTSPOT},
                           {ID_MAP_INSERT_TOUR_HOTSPOT, IDS_TIP_TOUR_HOTSPOT},
                           {ID_MAP_INSERT_COMPASS, IDS_TIP_COMPASS}})) {
        // The dialog still opens when the bar cannot be made; it then stays empty.
        return true;
    }
    // Across the whole dialog; a dialog narrower than the bar shows its
    // first buttons.
    GetToolBar().MoveWindow(GetClientRect());
    GetToolBar().ShowWindow(SW_SHOW);
    GetToolBar().EnableWindow(true);
    return true;
}
