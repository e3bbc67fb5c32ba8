#pragma once

// What the tests of the map and hotspot pages share: screenshots under the
// build's screenshots folder and real pointer input.
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/DocumentOwnerDouble.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "editing/CommandTable.h"
#include "services/RecordingLauncher.h"
#include "ui/WinApp.h"
#include "ui/WxId.h"
#include "windows/shell/CommandTableRegistration.h"
#include "windows/shell/WorkspaceDlg.h"
#include "windows/shell/WorkspacePages.h"

#include <wx/toolbar.h>

#include <filesystem>
#include <map>
#include <string>

namespace pagetest {

// A press at one screen point, moves in `steps` to another, and the release.
inline void DragBetween(wxPoint from, wxPoint to, int steps = 6)
{
    wxUIActionSimulator input;
    panetest::PointAt(input, from);
    input.MouseDown();
    guitest::Pump(50);
    for (int step = 1; step <= steps; ++step) {
        input.MouseMove(from + (to - from) * step / steps);
        guitest::Pump(40);
    }
    input.MouseUp();
    guitest::Pump(150);
}

// Where each tool of the bar is on the screen (by command id), found as the
// user finds it: the pointer sweeps along the bar, and each tool announces
// itself when the pointer enters it. A point a few pixels inside each
// tool's left edge.
inline std::map<int, wxPoint> FindTools(wxToolBar& bar)
{
    std::map<int, wxPoint> tools;
    int x = 0;
    const int y = bar.GetSize().y / 2;
    auto entered = [&](wxCommandEvent& event) {
        const int command = FromWxId(event.GetInt());
        if (event.GetInt() > 0 && !tools.count(command)) {
            tools[command] = bar.ClientToScreen(wxPoint(x + 12, y));
        }
        event.Skip();
    };
    bar.Bind(wxEVT_TOOL_ENTER, entered);
    wxUIActionSimulator input;
    for (x = 0; x < bar.GetSize().x; x += 3) {
        input.MouseMove(bar.ClientToScreen(wxPoint(x, y)));
        guitest::Pump(8);
    }
    bar.Unbind(wxEVT_TOOL_ENTER, entered);
    return tools;
}

// A real click on the tool of that command; `tools` keeps what FindTools
// found on the bar (found again when the tool is not among them: a tool
// disabled during the sweep does not announce itself).
inline void ClickTool(wxToolBar& bar, std::map<int, wxPoint>& tools, int commandId)
{
    if (!tools.count(commandId)) {
        tools = FindTools(bar);
    }
    ASSERT_TRUE(tools.count(commandId)) << "no tool " << commandId << " on the bar";
    panetest::ClickAt(tools[commandId]);
}

// A workspace of a document owner double in a host window of the pages'
// size, at (40, 40) on the screen, with the application's command table
// over it in the application's command map. The fixture fills the project,
// registers its page's tool commands and opens it; the commands are cleared
// again when it goes.
class CWorkspaceRig {
protected:
    CWorkspaceRig() : host(panetest::HostTemplate(CSize(792, 438), {}))
    {
        owner.workspace = &workspace;
        RegisterCommandTable(CWinApp::Current()->Commands(), commandTable);
    }
    ~CWorkspaceRig()
    {
        CWinApp::Current()->Commands().Clear();
        host.DestroyWindow();
    }

    void OpenWorkspace()
    {
        EXPECT_TRUE(host.Create(nullptr));
        host.MoveWindow(40, 40, 792, 438);
        EXPECT_TRUE(workspace.Create(&host));
        workspace.MoveWindow(host.GetClientRect());
        workspace.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
    }
    // Shows the page and waits until the window is on the screen.
    void ShowPage(void (CWorkspaceDlg::*show)(), CWnd& window)
    {
        (workspace.*show)();
        guitest::PumpUntil([&] { return window.GetWx()->IsShownOnScreen(); });
        guitest::Pump(200);
    }

    CEnglishLibrary library;
    CDocumentOwnerDouble owner;
    CDialog host;
    CWorkspaceDlg workspace{owner};
    CWorkspacePages pages{[this] { return &workspace; }};
    CRecordingLauncher launcher;
    CCommandTable commandTable{owner.checks, owner.project, pages, launcher, owner};
};

} // namespace pagetest
