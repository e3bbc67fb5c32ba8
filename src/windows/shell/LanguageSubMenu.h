#pragma once

#include "services/LanguageMenu.h"

class CMenu;

// The language sub-menu of the main menu as the language manager fills and
// checks it.
class CLanguageSubMenu : public CLanguageMenu {
public:
    explicit CLanguageSubMenu(CMenu& menu) : m_menu(menu) {}

    void InsertItem(int position, int commandId, const CString& text) override;
    bool RemoveItem(int commandId) override;
    bool CheckItem(int commandId) override;

private:
    CMenu& m_menu;
};
