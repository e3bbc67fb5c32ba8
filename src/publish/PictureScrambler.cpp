#include "publish/PictureScrambler.h"

namespace {

// Where byte j of a block goes.
constexpr std::uint8_t kPermutation[CPictureScrambler::kBlock] = {
    7, 19, 2, 24, 11, 0, 15, 22, 4, 13, 25, 9, 17, 1, 20, 6, 12, 23, 3, 16, 10, 21, 5, 14, 8, 18,
};

constexpr std::uint8_t kMask[CPictureScrambler::kBlock] = {
    0x5a, 0xc3, 0x17, 0x8e, 0x29, 0xf4, 0x6b, 0xd0, 0x3c, 0x95, 0x42, 0xe7, 0x01,
    0xb8, 0x7d, 0x26, 0x9f, 0x54, 0xca, 0x0e, 0x63, 0xa1, 0x38, 0xfd, 0x87, 0x1b,
};

// Blocks that are permuted: those followed by at least one more byte.
long long PermutedBlocks(long long length)
{
    return length > 0 ? (length - 1) / static_cast<long long>(CPictureScrambler::kBlock) : 0;
}

} // namespace

void CPictureScrambler::Scramble(const std::uint8_t* source, std::uint8_t* target, long long length) const
{
    if (length <= 0)
        return;
    const long long blocks = PermutedBlocks(length);
    for (long long b = 0; b < blocks; ++b) {
        const long long start = b * static_cast<long long>(kBlock);
        for (std::size_t j = 0; j < kBlock; ++j)
            target[start + kPermutation[j]] = source[start + j];
    }
    for (long long k = blocks * static_cast<long long>(kBlock); k < length; ++k)
        target[k] = source[k];
    for (long long k = 0; k < length; ++k)
        target[k] ^= kMask[k % kBlock];
}

void CPictureScrambler::Unscramble(const std::uint8_t* source, std::uint8_t* target, long long length) const
{
    if (length <= 0)
        return;
    const long long blocks = PermutedBlocks(length);
    for (long long b = 0; b < blocks; ++b) {
        const long long start = b * static_cast<long long>(kBlock);
        for (std::size_t j = 0; j < kBlock; ++j)
            target[start + j] = source[start + kPermutation[j]] ^ kMask[kPermutation[j]];
    }
    for (long long k = blocks * static_cast<long long>(kBlock); k < length; ++k)
        target[k] = source[k] ^ kMask[k % kBlock];
}
