#pragma once

// The skin page as the application holds it, for the window tests: a
// workspace of a document owner on a host window, the main window's extra
// room 600 x 300 (so the canvas has room around a larger tour window), and
// the skin tool commands in the application's command map. Input is real:
// the pointer moves and clicks through the display server.
#include "editing/SkinTools.h"
#include "props/PropertyItem.h"
#include "res/ResourceLibrary.h"
#include "services/ApplicationServices.h"
#include "services/CommandIds.h"
#include "skin/SkinNumbering.h"
#include "tests/support/GuiTestHelpers.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/DocumentOwnerDouble.h"
#include "tests/windows/shell/EnglishLibrary.h"
#include "ui/CommandMap.h"
#include "ui/WinApp.h"
#include "ui/WxId.h"
#include "windows/pages/SkinPage.h"
#include "windows/pages/SkinToolCommands.h"
#include "windows/shell/WorkspaceDlg.h"

#include <gtest/gtest.h>

#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

namespace skintest {

// Main-window services with room beyond the base layout.
class CRoomyMainWindow : public CMainWindowServices {
public:
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 600; }
    int GetExtraHeight() const override { return 300; }
    void SetStatusText(const CString&) override {}
};

class SkinPageRig : public ::testing::Test {
protected:
    SkinPageRig()
    {
        // Every test starts the numbering of its kinds again, as a new
        // project does.
        ResetButtonNumbering();
        ResetImageSetNumbering();
        ResetLabelNumbering();
        ResetTextLinkNumbering();
        RegisterSkinToolCommands(
            CWinApp::Current()->Commands(), owner.checks, [this] { return &Page(); }, [this] { return owner.flags; });
        owner.workspace = &workspace;
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(workspace.Create(&host));
        workspace.MoveWindow(0, 0, 1392, 738, true);
        workspace.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
        EXPECT_TRUE(guitest::PumpUntil([&] { return Page().GetWx() && Page().GetWx()->IsShownOnScreen(); }));
        guitest::Pump(200);
    }
    ~SkinPageRig() override
    {
        host.DestroyWindow();
        CWinApp::Current()->Commands().Clear();
    }

    CSkinPage& Page() { return workspace.GetSkinPage(); }
    CWindowElement& Window() { return Page().GetSkinWindowElement(); }
    CCanvasWnd& WindowCanvas() { return Page().GetCanvas().GetWindowCanvas(); }
    CDrawing& Skin() { return owner.project.GetSkinDrawing(); }

    // A screen point of the tour window's client point.
    wxPoint OnWindow(int x, int y) { return WindowCanvas().GetWx()->ClientToScreen(wxPoint(x, y)); }
    // A screen point of the canvas's client point.
    wxPoint OnCanvas(int x, int y) { return Page().GetCanvas().GetWx()->ClientToScreen(wxPoint(x, y)); }

    void MoveTo(wxPoint at)
    {
        input.MouseMove(at);
        guitest::Pump(40);
    }
    void Click(wxPoint at, int button = wxMOUSE_BTN_LEFT)
    {
        MoveTo(at);
        input.MouseClick(button);
        guitest::Pump(60);
    }
    // Presses at `from`, moves to `to` in steps and releases there. The
    // first move is a short one, as a hand's is: where it goes decides which
    // edge of the tour window a drag beside it resizes.
    void Drag(wxPoint from, wxPoint to, int steps = 6)
    {
        MoveTo(from);
        input.MouseDown();
        guitest::Pump(40);
        const auto sign = [](int d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
        MoveTo(from + wxPoint(sign(to.x - from.x), sign(to.y - from.y)));
        for (int step = 1; step <= steps; ++step) {
            MoveTo(from + wxPoint((to.x - from.x) * step / steps, (to.y - from.y) * step / steps));
        }
        input.MouseUp();
        guitest::Pump(60);
    }

    // The tool bar that has a button for the command, shown first by a click
    // on its button.
    wxToolBar& ShowToolBarOf(int commandId)
    {
        const CSkinTool* tool = FindSkinTool(commandId);
        const bool buttons = tool && tool->bar == ESkinToolBar::Buttons;
        CSkinToolBarDlg& dialog = buttons ? static_cast<CSkinToolBarDlg&>(Page().GetButtonTools())
                                          : static_cast<CSkinToolBarDlg&>(Page().GetElementTools());
        if (!dialog.IsWindowVisible()) {
            CWnd* button = Page().GetDlgItem(buttons ? 1018 : 1019);
            Click(button->GetWx()->ClientToScreen(wxPoint(10, 8)));
            EXPECT_TRUE(guitest::PumpUntil([&] { return dialog.IsWindowVisible(); }));
            guitest::Pump(100);
        }
        return *dynamic_cast<wxToolBar*>(dialog.GetToolBar().GetWx());
    }
    // A screen point on the tool bar button of the command: the buttons lie
    // top to bottom, all of one height.
    wxPoint ToolButton(wxToolBar& bar, int commandId)
    {
        const int index = bar.GetToolPos(ToWxId(commandId));
        const int count = static_cast<int>(bar.GetToolsCount());
        EXPECT_GE(index, 0) << "no button of command " << commandId;
        const int height = bar.GetBestSize().y / std::max(count, 1);
        return bar.ClientToScreen(wxPoint(bar.GetClientSize().x / 2, index * height + height / 2));
    }
    // Places an element with the tool of that command at a point of the
    // tour window; answers it.
    CDrawObject* Place(int commandId, wxPoint at)
    {
        const int before = Skin().GetCount();
        ChooseTool(commandId);
        Click(OnWindow(at.x, at.y));
        EXPECT_TRUE(guitest::PumpUntil([&] { return Skin().GetCount() == before + 1; }, 2000));
        return Skin().GetCount() > before ? Skin().GetAt(before) : nullptr;
    }

    // The inspector's row with that caption, the first under a category of
    // that caption when one is given; -1 when none is listed.
    int RowOf(int captionId, int categoryId = 0)
    {
        const CPropertyRowList& rows = Page().GetPropertyPanel().GetGrid().GetRows();
        for (int i = 0; i < rows.GetCount(); ++i) {
            const CPropertyItem* row = rows.GetAt(i);
            const bool inCategory =
                categoryId == 0 || (row->GetParent() && row->GetParent()->GetCaption() == LoadResString(categoryId));
            if (row->GetCaption() == LoadResString(captionId) && inCategory)
                return i;
        }
        return -1;
    }
    // The text of that row's value, empty when it is not listed.
    CString RowText(int captionId, int categoryId = 0)
    {
        const int row = RowOf(captionId, categoryId);
        return row < 0 ? CString() : Page().GetPropertyPanel().GetGrid().GetRows().GetAt(row)->GetTextValue();
    }
    // Types a value into the row's edit box and commits it with Enter.
    void TypeIntoRow(int row, const char* text)
    {
        CPropertyGrid& grid = Page().GetPropertyPanel().GetGrid();
        const CRect value = grid.GetGeometry().ValueRect(row);
        Click(grid.GetWx()->ClientToScreen(wxPoint(value.left + 10, value.top + 10)));
        EXPECT_TRUE(guitest::PumpUntil([&] { return grid.GetEditRow() == row; }));
        input.Char('a', wxMOD_CONTROL);
        input.Text(text);
        guitest::Pump(100);
        input.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::PumpUntil([&] { return grid.GetEditRow() == -1; }));
        guitest::Pump(100);
    }

    // Clicks the tool's button.
    void ChooseTool(int commandId)
    {
        wxToolBar& bar = ShowToolBarOf(commandId);
        Click(ToolButton(bar, commandId));
    }

    CEnglishLibrary library;
    CRoomyMainWindow mainWindow;
    CScopedMainWindowServices mainWindowScope{mainWindow};
    CDocumentOwnerDouble owner;
    // A placeholder beside the workspace: a dialog with one child only
    // stretches it over its client area.
    CDialog host{panetest::HostTemplate(CSize(1400, 750), {CRect(1396, 746, 1398, 748)})};
    CWorkspaceDlg workspace{owner};
    wxUIActionSimulator input;
};

} // namespace skintest
