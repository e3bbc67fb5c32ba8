#pragma once

#include "base/CString.h"

// The language sub-menu as the language manager fills and checks it; the
// window layer implements it over the real menu.
class CLanguageMenu {
public:
    virtual ~CLanguageMenu() = default;
    // Inserts an item before the item at `position` (0 is the top).
    virtual void InsertItem(int position, int commandId, const CString& text) = 0;
    // Removes the item with that command id; false when there is none.
    virtual bool RemoveItem(int commandId) = 0;
    // Checks the item with that command id; false when there is none.
    virtual bool CheckItem(int commandId) = 0;
};
