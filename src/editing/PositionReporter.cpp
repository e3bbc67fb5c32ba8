/*
 * Formats a viewer's pan, tilt and field of view into one line for the main window's status bar.
 */
#include "editing/PositionReporter.h"

#include "editing/HotspotMapStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/MainWindowServices.h"

void CPositionReporter::ReportPosition(int pan, int tilt, int fov)
{
    if (!m_mainWindow) {
        return;
    }
    CString text;
    // The %s fields take character pointers, hence GetString. The loaded strings are temporaries
    // that live until the whole call ends, so the pointers hold while Format reads them.
    text.Format("%s:%d,%s:%d,%s:%d", LoadResString(IDS_PAN_LABEL).GetString(), pan,
                LoadResString(IDS_TILT_LABEL).GetString(), tilt, LoadResString(IDS_FOV_LABEL).GetString(), fov);
    m_mainWindow->SetStatusText(text);
}
