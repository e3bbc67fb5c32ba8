/*
 * Puts one menu class over wxMenuBar and wxMenu and builds both from templates. A CMenu either
 * points at a bar, points at a popup (its own or another's), or holds popups with titles loaded
 * from a template; loading, creating or attaching resets it first. FindItem locates items by
 * position or command id, and the calls that query, check, enable or remove items rely on it.
 */
#include "ui/Menu.h"

#include "ui/ResourceSource.h"
#include "ui/Wnd.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/menu.h>
#include <wx/window.h>

namespace {

int PositionOf(wxMenu* menu, wxMenuItem* item)
{
    int position = 0;
    for (wxMenuItem* each : menu->GetMenuItems()) {
        if (each == item)
            return position;
        ++position;
    }
    return -1;
}

// An item that is not a check item is replaced by one at the same place
// the first time it is checked.
void SetChecked(wxMenuItem* item, bool checked)
{
    if (item->IsCheckable()) {
        item->Check(checked);
        return;
    }
    // Unchecking a plain item needs no change, so it stays a plain item.
    if (!checked || item->IsSeparator() || item->IsSubMenu())
        return;
    wxMenu* menu = item->GetMenu();
    const int position = PositionOf(menu, item);
    auto* replacement = new wxMenuItem(menu, item->GetId(), item->GetItemLabel(), item->GetHelp(), wxITEM_CHECK);
    const bool enabled = item->IsEnabled();
    // Destroy deletes the old item, so its place, texts and enabled state are read beforehand.
    // Pointers to the old item held elsewhere are invalid from here on.
    menu->Destroy(item);
    menu->Insert(static_cast<size_t>(position), replacement);
    replacement->Enable(enabled);
    replacement->Check(true);
}

wxMenuItem* AddItem(wxMenu* menu, int position, unsigned flags, int id, const CString& text)
{
    // A negative position or one past the end appends: in a menu of 3 items, 7 becomes 3.
    const size_t at = position < 0 || position > static_cast<int>(menu->GetMenuItemCount())
                          ? menu->GetMenuItemCount()
                          : static_cast<size_t>(position);
    if (flags & MF_SEPARATOR)
        return menu->InsertSeparator(at);
    // An id of 0 or less lets the toolkit pick one. An item that starts checked is made a check
    // item at once, so SetChecked need not replace it later.
    wxMenuItem* item = menu->Insert(at, id > 0 ? ToWxId(id) : wxID_ANY, ToWx(text), wxString(),
                                    (flags & MF_CHECKED) ? wxITEM_CHECK : wxITEM_NORMAL);
    if (flags & MF_CHECKED)
        item->Check(true);
    if (flags & (MF_GRAYED | MF_DISABLED))
        item->Enable(false);
    return item;
}

} // namespace

CMenu::CMenu() = default;
CMenu::~CMenu() = default;
CMenu::CMenu(CMenu&&) noexcept = default;
CMenu& CMenu::operator=(CMenu&&) noexcept = default;

wxMenu* CMenu::CreatePopup(const std::vector<CMenuItemTemplate>& items)
{
    // The caller takes over the returned menu: a parent menu, the bar or m_popups becomes its
    // owner.
    auto* menu = new wxMenu();
    for (const CMenuItemTemplate& item : items) {
        if (item.separator) {
            menu->AppendSeparator();
        } else if (item.IsSubMenu()) {
            wxMenuItem* sub = menu->AppendSubMenu(CreatePopup(item.subItems), ToWx(item.text));
            if (item.grayed)
                sub->Enable(false);
        } else {
            unsigned flags = MF_STRING;
            if (item.checked)
                flags |= MF_CHECKED;
            if (item.grayed)
                flags |= MF_GRAYED;
            AddItem(menu, -1, flags, item.commandId, item.text);
        }
    }
    return menu;
}

wxMenuBar* CMenu::CreateMenuBar(const CMenuTemplate& menu)
{
    auto* bar = new wxMenuBar();
    for (const CMenuItemTemplate& entry : menu.items) {
        bar->Append(CreatePopup(entry.subItems), ToWx(entry.text));
    }
    return bar;
}

bool CMenu::LoadMenu(int id)
{
    const CMenuTemplate* found = FindMenuTemplate(id);
    return found && LoadMenu(*found);
}

bool CMenu::LoadMenu(const CMenuTemplate& menu)
{
    *this = CMenu();
    for (const CMenuItemTemplate& entry : menu.items) {
        // Popups and titles grow together, so one position serves both lists.
        m_popups.emplace_back(CreatePopup(entry.subItems));
        m_popupTitles.push_back(entry.text);
    }
    return true;
}

bool CMenu::CreatePopupMenu()
{
    *this = CMenu();
    m_ownedMenu = std::make_unique<wxMenu>();
    // m_menu is the pointer the other methods use; m_ownedMenu only keeps the popup alive.
    m_menu = m_ownedMenu.get();
    return true;
}

void CMenu::Attach(wxMenuBar* bar)
{
    *this = CMenu();
    // The bar is not owned. The reset above also drops the sub-menu wrappers, so pointers from
    // earlier GetSubMenu calls end here.
    m_bar = bar;
}

void CMenu::Attach(wxMenu* menu)
{
    *this = CMenu();
    m_menu = menu;
}

int CMenu::GetMenuItemCount() const
{
    if (m_bar)
        return static_cast<int>(m_bar->GetMenuCount());
    if (m_menu)
        return static_cast<int>(m_menu->GetMenuItemCount());
    return static_cast<int>(m_popups.size());
}

int CMenu::GetMenuItemID(int position) const
{
    if (!m_menu)
        return -1;
    wxMenuItem* item = position >= 0 && position < GetMenuItemCount() ? m_menu->FindItemByPosition(position) : nullptr;
    // -1 means a sub-menu or no item, while 0 means a separator or an item whose converted id is
    // negative.
    if (!item || item->IsSubMenu())
        return -1;
    if (item->IsSeparator())
        return 0;
    return std::max(FromWxId(item->GetId()), 0);
}

CString CMenu::GetMenuString(int item, unsigned flags) const
{
    // Entries of a bar or a loaded template are titles, not menu items, so FindItem cannot reach
    // them by position.
    if (!m_menu && (flags & MF_BYPOSITION)) {
        if (item < 0 || item >= GetMenuItemCount())
            return {};
        return m_bar ? FromWx(m_bar->GetMenuLabel(static_cast<size_t>(item)))
                     : m_popupTitles[static_cast<size_t>(item)];
    }
    wxMenuItem* found = FindItem(item, flags);
    return found ? FromWx(found->GetItemLabel()) : CString();
}

wxMenu* CMenu::PopupAt(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    if (m_bar)
        return m_bar->GetMenu(static_cast<size_t>(position));
    if (m_menu) {
        wxMenuItem* item = m_menu->FindItemByPosition(static_cast<size_t>(position));
        return item && item->IsSubMenu() ? item->GetSubMenu() : nullptr;
    }
    return m_popups[static_cast<size_t>(position)].get();
}

CMenu* CMenu::GetSubMenu(int position)
{
    wxMenu* popup = PopupAt(position);
    if (!popup)
        return nullptr;
    // Each popup gets one wrapper, made on first use and returned again afterwards. This object
    // owns it, so the caller must not delete it.
    auto& wrapper = m_subMenus[popup];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_menu = popup;
    }
    return wrapper.get();
}

wxMenuItem* CMenu::FindItem(int item, unsigned flags) const
{
    if (flags & MF_BYPOSITION) {
        if (!m_menu || item < 0 || item >= GetMenuItemCount())
            return nullptr;
        return m_menu->FindItemByPosition(static_cast<size_t>(item));
    }
    const int id = ToWxId(item);
    // Without this test, an id that stands for no command could match an unrelated item.
    if (item <= 0 || id == kWxAnyId)
        return nullptr;
    if (m_bar)
        return m_bar->FindItem(id);
    if (m_menu)
        return m_menu->FindItem(id);
    for (const auto& popup : m_popups) {
        if (wxMenuItem* found = popup->FindItem(id))
            return found;
    }
    return nullptr;
}

bool CMenu::AppendMenu(unsigned flags, int id, const CString& text)
{
    // MF_BYPOSITION is forced so that -1 is taken as the end and not looked up as a command id.
    return InsertMenu(-1, flags | MF_BYPOSITION, id, text);
}

bool CMenu::InsertMenu(int position, unsigned flags, int id, const CString& text)
{
    if (!m_menu)
        return false;
    if (!(flags & MF_BYPOSITION)) {
        wxMenuItem* before = FindItem(position, MF_BYCOMMAND);
        if (!before)
            return false;
        // The item found may sit in a sub-menu, so the new one goes into the menu that holds it,
        // which need not be m_menu.
        return AddItem(before->GetMenu(), PositionOf(before->GetMenu(), before), flags, id, text) != nullptr;
    }
    return AddItem(m_menu, position, flags, id, text) != nullptr;
}

bool CMenu::RemoveMenu(int item, unsigned flags)
{
    wxMenuItem* found = FindItem(item, flags);
    if (!found)
        return false;
    // The wrapper goes before its popup is destroyed. Otherwise its key would dangle, and a new
    // popup at the same address would get the old wrapper.
    if (found->IsSubMenu())
        m_subMenus.erase(found->GetSubMenu());
    found->GetMenu()->Destroy(found);
    return true;
}

int CMenu::GetMenuState(int item, unsigned flags) const
{
    wxMenuItem* found = FindItem(item, flags);
    if (!found)
        return -1;
    int state = 0;
    if (found->IsCheckable() && found->IsChecked())
        state |= MF_CHECKED;
    if (!found->IsEnabled())
        state |= MF_GRAYED;
    return state;
}

int CMenu::CheckMenuItem(int item, unsigned flags)
{
    // Read first, because SetChecked may replace the item and its former state would be lost.
    const int previous = GetMenuState(item, flags);
    if (wxMenuItem* found = FindItem(item, flags))
        SetChecked(found, (flags & MF_CHECKED) != 0);
    // The sign is tested before the mask because -1 has every bit set and would read as checked.
    return previous < 0 ? -1 : (previous & MF_CHECKED);
}

int CMenu::EnableMenuItem(int item, unsigned flags)
{
    const bool enable = !(flags & (MF_GRAYED | MF_DISABLED));
    // A bar's titles are enabled through the bar itself, since they have no menu item.
    if (m_bar && (flags & MF_BYPOSITION)) {
        if (item < 0 || item >= GetMenuItemCount())
            return -1;
        const bool was = m_bar->IsEnabledTop(static_cast<size_t>(item));
        m_bar->EnableTop(static_cast<size_t>(item), enable);
        return was ? MF_ENABLED : MF_GRAYED;
    }
    const int previous = GetMenuState(item, flags);
    if (wxMenuItem* found = FindItem(item, flags))
        found->Enable(enable);
    return previous < 0 ? -1 : (previous & MF_GRAYED);
}

int CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner)
{
    wxWindow* window = owner ? owner->GetWx() : nullptr;
    if (!m_menu || !window)
        return 0;
    // The position arrives in screen coordinates, but the toolkit expects those of the window's
    // client area.
    const wxPoint at = window->ScreenToClient(wxPoint(x, y));
    // With TPM_RETURNCMD the result is the chosen command, or 0 for none. Otherwise the choice
    // reaches the window as a menu event and the result only tells whether the menu was shown.
    if (flags & TPM_RETURNCMD) {
        const int id = window->GetPopupMenuSelectionFromUser(*m_menu, at);
        return id == wxID_NONE ? 0 : FromWxId(id);
    }
    return window->PopupMenu(m_menu, at) ? 1 : 0;
}
