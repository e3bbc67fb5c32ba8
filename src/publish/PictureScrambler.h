#pragma once

#include <cstddef>
#include <cstdint>

// The scrambled form of published pictures (the Encrypt option), which the
// viewer undoes: every 26-byte block that starts at a multiple of 26 and is
// followed by at least one more byte has its bytes permuted; then every byte
// k is combined by exclusive or with the mask's byte k mod 26. A picture of
// 26 bytes or less is therefore only masked.
class CPictureScrambler {
public:
    static constexpr std::size_t kBlock = 26;

    // Fills `target` (of `length` bytes) with the scrambled `source`; nothing
    // for a length of 0 or less. Source and target must not overlap.
    void Scramble(const std::uint8_t* source, std::uint8_t* target, long long length) const;

    // The inverse, for tests and tools.
    void Unscramble(const std::uint8_t* source, std::uint8_t* target, long long length) const;
};
