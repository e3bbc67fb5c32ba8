#pragma once

#include "base/CString.h"

#include <vector>

// The drop-down list of the property grid as the values fill it; the grid's
// combo box implements it, so that values stay free of the window layer.
class CChoiceListControl {
public:
    virtual ~CChoiceListControl() = default;

    // Removes every entry.
    virtual void RemoveAll() = 0;
    virtual void AddString(const CString& text) = 0;
    // Selects the first entry equal to the text (letter case counts); no
    // entry is selected when none is, so that "X1" never selects "X10".
    virtual void SelectString(const CString& text) = 0;
};

// The index of the first entry equal to the text (letter case counts); -1
// when none is.
int FindExactEntry(const std::vector<CString>& entries, const CString& text);
