/*
 * Looks up a text in a list from front to back and turns the iterator into an index.
 */
#include "props/ChoiceListControl.h"

#include <algorithm>

int FindExactEntry(const std::vector<CString>& entries, const CString& text)
{
    auto found = std::find(entries.begin(), entries.end(), text);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}
