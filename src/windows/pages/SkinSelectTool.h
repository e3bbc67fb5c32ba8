#pragma once

#include "surface/SelectTool.h"
#include "ui/Menu.h"

#include <functional>

// The skin page's select tool. A right click opens the canvas's context
// menu: with a selection menu 139, whose Copy is greyed when a selected
// element is of a kind that a skin holds once and whose Lock is checked
// for one locked element; without one menu 169, whose Lock follows the
// window. Its commands reach the surface through the canvas window. After
// every click, lock, deletion and paste it runs the selector refresh that
// the page gives it.
class CSkinSelectTool : public CSelectTool {
public:
    explicit CSkinSelectTool(std::function<void()> refreshSelector);

    void OnRButtonDown(int x, int y) override;
    void OnChanged() override;

    // The context menus (their first pop-up is shown) as the last right
    // click left them.
    CMenu& GetSelectionMenu() { return m_selectionMenu; }
    CMenu& GetWindowMenu() { return m_windowMenu; }

private:
    void LoadMenus();

    std::function<void()> m_refreshSelector;
    CMenu m_selectionMenu;
    CMenu m_windowMenu;
};
