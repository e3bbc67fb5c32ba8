#pragma once

#include "res/ResourceTypes.h"
#include "ui/Menu.h"
#include "ui/Wnd.h"

#include <memory>

class wxMenu;
class wxMenuEvent;

// Ids of the frame's parts.
constexpr int AFX_IDW_PANE_FIRST = 59648;
constexpr int AFX_IDW_TOOLBAR = 59392;
constexpr int AFX_IDW_STATUS_BAR = 59393;

// A main frame: a top-level window with a menu bar, optional tool bar and
// status bar (CToolBar, CStatusBar made in OnCreate), and one client window
// that fills the rest. Menu and tool-bar commands are offered first to the
// client window, then to the frame's own command map, then to the
// application's; when a menu opens, the update handlers along the same
// route set its items' enabled and checked states.
class CFrameWnd : public CWnd {
public:
    // Creates the window as an overlapped window (WS_OVERLAPPEDWINDOW, or
    // what PreCreateWindow makes of it), its menu bar from `menu` (none
    // when null), and runs OnCreate; false, with no window left, when
    // PreCreateWindow or OnCreate fails.
    bool Create(const CString& title, const CMenuTemplate* menu, const CRect& rect = CRect(0, 0, 800, 600));
    // The same with menu `resourceId` of the resource source; false when it is missing.
    bool LoadFrame(int resourceId, const CString& title);

    void SetClientWindow(CWnd* client) { m_client = client; }
    CWnd* GetClientWindow() const { return m_client; }

    // The menu bar (null without one).
    CMenu* GetMenu();
    void DrawMenuBar();
    // Runs the update handlers of the items of `menu` and its sub-menus.
    void UpdateMenuState(wxMenu* menu);
    // Text of the status bar's first pane.
    void SetMessageText(const CString& text);

    bool OnCmdMsg(const CCmdMsg& msg) override;

protected:
    // After the window and its menu bar exist; -1 fails the creation.
    virtual int OnCreate() { return 0; }
    bool OnChildCommand(int id, int code, const CNotifyInfo* notify) override;

private:
    CWnd* m_client = nullptr;
    CMenu m_menu;
};
