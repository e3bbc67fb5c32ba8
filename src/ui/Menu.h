#pragma once

#include "base/CString.h"
#include "res/ResourceTypes.h"

#include <map>
#include <memory>
#include <vector>

class CWnd;
class wxMenu;
class wxMenuBar;
class wxMenuItem;

// Flags of the menu operations.
constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_UNCHECKED = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_POPUP = 0x0010;
constexpr unsigned MF_BYPOSITION = 0x0400;
constexpr unsigned MF_SEPARATOR = 0x0800;
constexpr unsigned TPM_LEFTALIGN = 0x0000;
constexpr unsigned TPM_RIGHTBUTTON = 0x0002;
constexpr unsigned TPM_RETURNCMD = 0x0100;

// A menu: the main frame's menu bar, a loaded menu whose entries are
// pop-ups (for context menus), or one pop-up. Pop-ups reached through
// GetSubMenu belong to their menu. Items may be checked whatever their
// kind: an item becomes a check item the first time it is checked.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    CMenu(CMenu&&) noexcept;
    CMenu& operator=(CMenu&&) noexcept;

    // A menu whose entries are the template's pop-ups (GetSubMenu(0) is
    // the first). False when the template is missing.
    bool LoadMenu(int id);
    bool LoadMenu(const CMenuTemplate& menu);
    bool CreatePopupMenu();
    // Wraps a menu bar or a pop-up that something else owns.
    void Attach(wxMenuBar* bar);
    void Attach(wxMenu* menu);

    // A new menu bar holding the template's pop-ups (the caller owns it).
    static wxMenuBar* CreateMenuBar(const CMenuTemplate& menu);
    // A new pop-up holding the items (the caller owns it).
    static wxMenu* CreatePopup(const std::vector<CMenuItemTemplate>& items);

    int GetMenuItemCount() const;
    // The command id at `position`: 0 for a separator, -1 for a sub-menu or no item.
    int GetMenuItemID(int position) const;
    CString GetMenuString(int item, unsigned flags) const;
    CMenu* GetSubMenu(int position);

    bool AppendMenu(unsigned flags, int id = 0, const CString& text = {});
    bool InsertMenu(int position, unsigned flags, int id = 0, const CString& text = {});
    // RemoveMenu and DeleteMenu both remove the item (a sub-menu with it).
    bool RemoveMenu(int item, unsigned flags);
    bool DeleteMenu(int item, unsigned flags) { return RemoveMenu(item, flags); }

    // Return the previous state (MF_CHECKED / MF_GRAYED), or -1 when there is no such item.
    int CheckMenuItem(int item, unsigned flags);
    int EnableMenuItem(int item, unsigned flags);
    // MF_CHECKED | MF_GRAYED of the item, -1 when there is none.
    int GetMenuState(int item, unsigned flags) const;

    // Shows this pop-up at the screen point; the chosen command goes to
    // `owner`'s route. With TPM_RETURNCMD nothing is sent and the chosen id
    // (0 for none) is returned.
    int TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner);

    wxMenu* GetWx() const { return m_menu; }
    wxMenuBar* GetWxBar() const { return m_bar; }

private:
    wxMenuItem* FindItem(int item, unsigned flags) const;
    wxMenu* PopupAt(int position) const;

    wxMenuBar* m_bar = nullptr; // not owned
    wxMenu* m_menu = nullptr;   // owned when m_ownedMenu holds it
    std::unique_ptr<wxMenu> m_ownedMenu;
    std::vector<std::unique_ptr<wxMenu>> m_popups; // a loaded menu's entries
    std::vector<CString> m_popupTitles;
    std::map<const wxMenu*, std::unique_ptr<CMenu>> m_subMenus;
};
