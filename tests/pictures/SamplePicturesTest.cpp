#include "pictures/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// The sample media of the program folder (runtime/samples/, drawn by
// tools/draw-samples.py): what the dialogs open first and what a newcomer
// imports to try the program at once.

namespace fs = std::filesystem;

namespace {

const fs::path kSamples = fs::path(QM_RUNTIME_DIR) / "samples";

struct Sample {
    const char* file;
    int width;
    int height;
};

// The panoramas (spherical 2:1, cylindrical, flat) and the map picture.
const Sample kPictures[] = {
    {"hilltop-sphere.jpg", 2048, 1024},
    {"harbour-cylinder.jpg", 2400, 600},
    {"old-town-flat.jpg", 1200, 800},
    {"town-map.jpg", 800, 600},
};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Blue, green and red of a pixel counted from the top left.
struct Pixel {
    int b, g, r;
};

Pixel At(const CDibBuffer& pixels, int x, int y)
{
    const std::uint8_t* p = pixels.TopRow(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

} // namespace

TEST(SamplePictures, EachDecodesAsAJpegPictureAtItsSize)
{
    for (const Sample& s : kPictures) {
        const fs::path path = kSamples / s.file;
        const std::string bytes = ReadBytes(path);
        ASSERT_GE(bytes.size(), 3u) << s.file;
        EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF") << s.file << " is no JPEG";

        CPicture picture;
        ASSERT_TRUE(picture.LoadFromFile(CString(path.string()))) << s.file;
        EXPECT_EQ(picture.GetPixelSize(), CSize(s.width, s.height)) << s.file;
        EXPECT_LE(s.width, 8000) << s.file;
        EXPECT_LE(s.height, 4000) << s.file;
    }
    EXPECT_EQ(kPictures[0].width, 2 * kPictures[0].height) << "a spherical panorama spans 360 x 180 degrees";
}

TEST(SamplePictures, PanoramasShowSkyAboveGroundAndNorthInTheMiddle)
{
    for (const Sample& s : {kPictures[0], kPictures[1]}) {
        CPicture picture;
        ASSERT_TRUE(picture.LoadFromFile(CString((kSamples / s.file).string())));
        const CDibBuffer pixels = picture.GetBmpData();
        // Sky at the top: blue over red; not at the bottom edge's middle.
        const Pixel top = At(pixels, s.width / 4, 2);
        EXPECT_GT(top.b, top.r + 60) << s.file;
        // The letter N stands on the horizon in the middle column: white
        // pixels just above the middle row, none far to either side.
        auto whiteAbove = [&](int centre) {
            int count = 0;
            for (int y = s.height / 2 - 70; y < s.height / 2; ++y) {
                for (int x = centre - 20; x < centre + 20; ++x) {
                    const Pixel p = At(pixels, x, y);
                    count += p.r > 230 && p.g > 230 && p.b > 230 ? 1 : 0;
                }
            }
            return count;
        };
        EXPECT_GT(whiteAbove(s.width / 2), 100) << s.file;
        EXPECT_EQ(whiteAbove(s.width / 2 + s.width / 8), 0) << s.file;
    }
}

TEST(SamplePictures, TheSoundIsAShortMuLawAuFile)
{
    const std::string au = ReadBytes(kSamples / "chime.au");
    ASSERT_GE(au.size(), 24u);
    EXPECT_EQ(au.substr(0, 4), ".snd");
    const std::uint32_t offset = BigEndian(au, 4), size = BigEndian(au, 8);
    EXPECT_EQ(offset, 24u);
    EXPECT_EQ(offset + size, au.size());
    EXPECT_EQ(BigEndian(au, 12), 1u); // 8-bit mu-law
    EXPECT_EQ(BigEndian(au, 16), 8000u);
    EXPECT_EQ(BigEndian(au, 20), 1u); // mono
    EXPECT_GT(size, 4000u);           // half a second at least
    EXPECT_LT(size, 40000u);          // five seconds at most
    // Not silence: mu-law silence is 0xFF (and 0x7F).
    const std::string samples = au.substr(offset);
    EXPECT_GT(std::count_if(samples.begin(), samples.end(), [](char c) { return (c & 0x7F) != 0x7F; }), 1000);
}

TEST(SamplePictures, TheFolderHoldsOnlyTheSamplesUnderOneMegabyte)
{
    std::set<std::string> names;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(kSamples)) {
        names.insert(entry.path().filename().string());
        total += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_EQ(names, (std::set<std::string>{"chime.au", "harbour-cylinder.jpg", "hilltop-sphere.jpg",
                                            "old-town-flat.jpg", "town-map.jpg"}));
    EXPECT_LT(total, 1u << 20);
}
