/*
 * Gives the codec tests one place to load picture files from and the colours, indices and alpha
 * values to compare decoded pixels with. The tables are indexed [y][x], while the pictures' own
 * accessors take x first.
 */
#pragma once

#include "base/AtomicFileWriter.h"
#include "base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

// The committed picture files of tests/data/codecs and the reference
// pictures they hold (the same tables as make_fixtures.py).
namespace codec_fixtures {

// QM_TEST_DATA_DIR must be defined by the build as a string.
inline std::string PathOf(const std::string& name)
{
    return std::string(QM_TEST_DATA_DIR) + "/codecs/" + name;
}

inline std::vector<std::uint8_t> Read(const std::string& name)
{
    const std::string bytes = ReadWholeFile(PathOf(name));
    return {bytes.begin(), bytes.end()};
}

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0), kCyan = RGB(0, 255, 255), kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128), kOrange = RGB(255, 128, 0);

// The order matters, because tests compare indices with it: pixel (4, 1) of bmp4.bmp has index 9,
// which is kOrange here and in kReference[1][4].
constexpr COLORREF kPalette[10] = {kBlack, kWhite, kRed, kGreen, kBlue, kYellow, kCyan, kMagenta, kGrey, kOrange};

// 5 x 3, top row first.
constexpr COLORREF kReference[3][5] = {
    {kRed, kGreen, kBlue, kWhite, kBlack},
    {kYellow, kCyan, kMagenta, kGrey, kOrange},
    {kBlack, kWhite, kRed, kGreen, kBlue},
};
constexpr int kGreyReference[3][5] = {
    {0, 64, 128, 192, 255},
    {10, 20, 30, 40, 50},
    {255, 254, 1, 2, 100},
};
constexpr COLORREF kBitsPalette[2] = {RGB(0, 0, 128), RGB(255, 255, 0)};
// The entries are positions in kBitsPalette, so a 1 stands for RGB(255, 255, 0).
constexpr int kBitsReference[3][5] = {
    {1, 0, 1, 0, 1},
    {0, 1, 1, 0, 0},
    {1, 1, 1, 1, 0},
};
constexpr COLORREF kQuadPalette[4] = {kBlack, kWhite, kRed, kBlue};
constexpr int kQuadReference[3][5] = {
    {0, 1, 2, 3, 0},
    {3, 2, 1, 0, 3},
    {1, 1, 2, 2, 3},
};
constexpr int kAlphaByColumn[5] = {255, 0, 128, 64, 255};

} // namespace codec_fixtures
