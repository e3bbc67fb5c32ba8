#pragma once

#include "services/PositionListener.h"

class CMainWindowServices;

// The application's listener of the viewers: the view values a viewer
// reports under the pointer go into the status bar as "Pan:a,Tilt:b,FOV:c"
// (the labels are strings 62707 to 62709).
class CPositionReporter : public CPositionListener {
public:
    // The main window's services outlive the reporter; null shows nothing.
    explicit CPositionReporter(CMainWindowServices* mainWindow) : m_mainWindow(mainWindow) {}

    void ReportPosition(int pan, int tilt, int fov) override;

private:
    CMainWindowServices* m_mainWindow;
};
