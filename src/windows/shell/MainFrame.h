#pragma once

#include "ui/FrameWnd.h"
#include "ui/ImageList.h"
#include "ui/StatusBar.h"
#include "ui/ToolBar.h"
#include "windows/shell/WorkspaceHostWnd.h"

class CDocumentOwner;
class CLanguageManager;

// The program's only top-level window, always maximised: menu 128, the
// tool bar of the work pages (tool bar 128: eight check buttons with
// captions under 32 x 32 pictures, a separator at index 6), a status bar
// of one stretching pane and, as its client, the workspace host window.
// Commands go to the host first, then to the frame (the language commands
// 2048 to 3048), then to the application.
class CMainFrame : public CFrameWnd {
public:
    // The workspace shows the owner's document.
    CMainFrame(CLanguageManager& languages, CDocumentOwner& owner);

    // The frame with menu 128 at `rect` (the screen's work area for a
    // maximised frame); false when it cannot be built: the menu or the tool
    // bar is missing, or a part of the frame cannot be created.
    bool CreateFrame(const CString& title, const CRect& rect);

    // How far the frame's outer rectangle is wider than 800 and taller
    // than 569 pixels (0 when it is not).
    int GetExtraWidth() const;
    int GetExtraHeight() const;

    // The small and large icons of the window.
    void SetIcons(const CUiBitmap& small, const CUiBitmap& large);

    // Closes the frame, which ends the message loop.
    void CloseFrame();

    // Records the chosen language for the next start.
    void OnLanguageCommand(int commandId);

    CToolBar& GetToolBar() { return m_toolBar; }
    CStatusBar& GetStatusBar() { return m_statusBar; }
    CWorkspaceHostWnd& GetHost() { return m_host; }

protected:
    // An overlapped window made maximised.
    bool PreCreateWindow(CCreateStruct& cs) override;
    int OnCreate() override;
    // A restored frame is maximised again.
    void OnSize(int type, int cx, int cy) override;
    void OnSetFocus() override;
    // Asks to save the project first; the frame stays when the user cancels.
    void OnClose() override;

private:
    void BuildToolBarPictures();

    CLanguageManager& m_languages;
    // The tool bar's pictures: normal, under the pointer, disabled; they
    // outlive the tool bar, which shows them.
    CImageList m_normalImages;
    CImageList m_hotImages;
    CImageList m_disabledImages;
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    CWorkspaceHostWnd m_host;
    bool m_maximising = false;
};
