#pragma once

#include "props/PropertyItem.h"

#include <memory>
#include <vector>

// The rows that a drawable built at its last FillProperties, by slot. The
// panel owns them and destroys them at its next Clear, after which Get
// answers null, so that reading rows back never touches destroyed rows.
class CKeptRows {
public:
    void Reset() { m_rows.clear(); }
    // Keeps the row in the slot (slots grow as needed) and answers it.
    template <class Row>
    Row* Keep(int slot, Row* row)
    {
        Store(slot, row);
        return row;
    }
    // Null when nothing was kept in the slot or the row is gone.
    CPropertyItem* Get(int slot) const;

private:
    struct Kept {
        CPropertyItem* row = nullptr;
        std::weak_ptr<const void> life;
    };
    void Store(int slot, CPropertyItem* row);

    std::vector<Kept> m_rows;
};
