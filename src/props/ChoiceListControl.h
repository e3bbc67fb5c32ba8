#pragma once

#include "base/CString.h"

// The drop-down list of the property grid as the values fill it; the grid's
// combo box implements it, so that values stay free of the window layer.
class CChoiceListControl {
public:
    virtual ~CChoiceListControl() = default;

    // Removes every entry.
    virtual void RemoveAll() = 0;
    virtual void AddString(const CString& text) = 0;
    // Selects the first entry that begins with the text (letter case
    // ignored); no entry is selected when none does.
    virtual void SelectString(const CString& text) = 0;
};
