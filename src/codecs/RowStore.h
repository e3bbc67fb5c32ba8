#pragma once

#include "base/MeteredBlock.h"

#include <cstddef>
#include <cstdint>

// The rows of a picture as a decoder produces them, top row first, in memory
// committed as they arrive: the block grows with the rows written (by an
// eighth of what it holds, at least 1 MB at a time) and never ahead to the
// size a header claims, so that data which ends early or is damaged costs
// only the rows it really decoded. Once every row is there, the block is
// handed over bottom row first (the buffers' order) or as it stands.
class CRowStore {
public:
    CRowStore(std::size_t rowBytes, int rows);

    // The next row to fill; valid until the next call. Throws
    // std::bad_alloc when the memory cannot be had, std::logic_error past
    // the last row.
    std::uint8_t* NextRow();

    std::size_t RowBytes() const { return m_rowBytes; }
    int Rows() const { return m_rows; }
    int RowsWritten() const { return m_written; }
    bool IsComplete() const { return m_written == m_rows; }

    // A row written, counted from the top; valid until the next NextRow().
    std::uint8_t* Row(int y) { return m_block.data() + static_cast<std::size_t>(y) * m_rowBytes; }
    const std::uint8_t* Row(int y) const { return m_block.data() + static_cast<std::size_t>(y) * m_rowBytes; }

    // Every row, bottom row first; empty unless the store is complete.
    CMeteredBlock TakeBottomUp();
    // Every row, top row first; empty unless the store is complete.
    CMeteredBlock TakeTopDown();

private:
    std::size_t m_rowBytes;
    int m_rows;
    int m_written = 0;
    CMeteredBlock m_block;
};
