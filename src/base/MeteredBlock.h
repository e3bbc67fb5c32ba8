#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A block of bytes from the C heap, counted by CBufferMeter for as long as it
// is held. It can grow in place (realloc), so that a reader can commit memory
// as data arrives instead of allocating what a header claims. Move-only;
// allocation failures throw std::bad_alloc and leave the block unchanged.
class CMeteredBlock {
public:
    CMeteredBlock() = default;
    // A block of `size` bytes, left as the allocator gives them.
    static CMeteredBlock Uninitialized(std::size_t size);
    // A block of `size` zero bytes.
    static CMeteredBlock Zeroed(std::size_t size);

    ~CMeteredBlock();
    CMeteredBlock(CMeteredBlock&& other) noexcept;
    CMeteredBlock& operator=(CMeteredBlock&& other) noexcept;
    CMeteredBlock(const CMeteredBlock&) = delete;
    CMeteredBlock& operator=(const CMeteredBlock&) = delete;

    // A block with the same bytes.
    CMeteredBlock Clone() const;

    // Grows or shrinks the block; the bytes up to the smaller size stay, new
    // bytes are left as they come. The data may move.
    void Resize(std::size_t size);

    std::uint8_t* data() { return m_data; }
    const std::uint8_t* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::uint8_t* begin() { return m_data; }
    std::uint8_t* end() { return m_data + m_size; }
    const std::uint8_t* begin() const { return m_data; }
    const std::uint8_t* end() const { return m_data + m_size; }
    std::span<const std::uint8_t> Bytes() const { return {m_data, m_size}; }

private:
    CMeteredBlock(std::uint8_t* data, std::size_t size);

    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};
