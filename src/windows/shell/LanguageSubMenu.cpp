/*
 * Passes the language manager's changes on to a menu owned elsewhere, inserting by position but
 * removing and checking by command id.
 */
#include "windows/shell/LanguageSubMenu.h"

#include "ui/Menu.h"

void CLanguageSubMenu::InsertItem(int position, int commandId, const CString& text)
{
    m_menu.InsertMenu(position, MF_BYPOSITION | MF_STRING, commandId, text);
}

bool CLanguageSubMenu::RemoveItem(int commandId)
{
    return m_menu.RemoveMenu(commandId, MF_BYCOMMAND);
}

bool CLanguageSubMenu::CheckItem(int commandId)
{
    // The menu answers the item's earlier state, or -1 when it has no such item.
    return m_menu.CheckMenuItem(commandId, MF_BYCOMMAND | MF_CHECKED) != -1;
}
