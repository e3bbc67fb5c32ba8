/*
 * Collects rows in one growing block and gives the block away once all rows have been handed out.
 * NextRow extends the block and counts rows; the Take methods depend on that count and move the
 * block out.
 */
#include "codecs/RowStore.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::size_t kGrowthStep = std::size_t{1} << 20;

} // namespace

CRowStore::CRowStore(std::size_t rowBytes, int rows) : m_rowBytes(rowBytes), m_rows(std::max(rows, 0)) {}

std::uint8_t* CRowStore::NextRow()
{
    if (m_written >= m_rows) {
        throw std::logic_error("CRowStore: every row has been written");
    }
    const std::size_t total = m_rowBytes * static_cast<std::size_t>(m_rows);
    // With 1000 rows of 3000 bytes, the first call commits 1048576 bytes, enough for 349 rows; row
    // 350 grows the block to 2097152, and row 700 to the total of 3000000, where the minimum caps
    // it.
    const std::size_t needed = m_rowBytes * static_cast<std::size_t>(m_written + 1);
    if (needed > m_block.size()) {
        const std::size_t step = std::max(kGrowthStep, m_block.size() / 8);
        m_block.Resize(std::min(total, std::max(needed, m_block.size() + step)));
    }
    // A row counts as written when it is handed out, before the caller has filled it.
    return m_block.data() + m_rowBytes * static_cast<std::size_t>(m_written++);
}

CMeteredBlock CRowStore::TakeTopDown()
{
    if (!IsComplete()) {
        return {};
    }
    m_block.Resize(m_rowBytes * static_cast<std::size_t>(m_rows));
    // With the count back at zero, a store that has rows is incomplete again, so a second take
    // returns an empty block.
    m_written = 0;
    return std::move(m_block);
}

CMeteredBlock CRowStore::TakeBottomUp()
{
    CMeteredBlock block = TakeTopDown();
    if (block.empty()) {
        return block;
    }
    std::vector<std::uint8_t> swap(m_rowBytes);
    // Swapping in place needs one spare row, not a second block. Of five rows, 0 and 4 then 1 and
    // 3 change places, and row 2 stays.
    for (int top = 0, bottom = m_rows - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = block.data() + m_rowBytes * static_cast<std::size_t>(top);
        std::uint8_t* b = block.data() + m_rowBytes * static_cast<std::size_t>(bottom);
        std::memcpy(swap.data(), a, m_rowBytes);
        std::memcpy(a, b, m_rowBytes);
        std::memcpy(b, swap.data(), m_rowBytes);
    }
    return block;
}
