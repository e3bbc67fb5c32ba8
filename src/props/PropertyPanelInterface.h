#pragma once

#include <memory>

class CPropertyItem;

// The property inspector as drawables fill it: Clear, AddItem once per
// top-level row, then Refresh; after an element corrected values while
// reading its rows back, InvalidateGrid. The inspector panel implements it;
// tests replace it.
class CPropertyPanelInterface {
public:
    virtual ~CPropertyPanelInterface() = default;

    // Destroys every row added since the last Clear.
    virtual void Clear() = 0;
    // Takes the row and every row beneath it; a category lists its children
    // (two levels) right after it.
    virtual void AddItem(std::unique_ptr<CPropertyItem> row) = 0;
    // Shows the rows added, none selected, scrolled to the top.
    virtual void Refresh() = 0;
    // Repaints the rows.
    virtual void InvalidateGrid() = 0;
};
