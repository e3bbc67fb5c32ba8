/*
 * Remembers property rows by slot, each with its life token, so that Get gives null instead of a
 * dangling pointer once a row is gone.
 */
#include "props/KeptRows.h"

void CKeptRows::Store(int slot, CPropertyItem* row)
{
    if (slot < 0) {
        return;
    }
    if (static_cast<std::size_t>(slot) >= m_rows.size()) {
        // Slots skipped by the growth hold empty entries.
        m_rows.resize(slot + 1);
    }
    m_rows[slot] = row ? Kept{row, row->GetLifeToken()} : Kept{};
}

CPropertyItem* CKeptRows::Get(int slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_rows.size()) {
        return nullptr;
    }
    const Kept& kept = m_rows[slot];
    return kept.life.expired() ? nullptr : kept.row;
}
