/*
 * Builds small pictures in memory, encodes them as BMP files and gives each test a folder to hold
 * them. MakeDib and PixelOf address pixels alike, by row from the top and 3 bytes a pixel, so a
 * test can compare what it stored with what a codec returned. The writing helpers need the folder
 * that the fixture's SetUp creates, so a derived fixture must call that SetUp before it writes
 * anything.
 */
#pragma once

#include "base/AtomicFileWriter.h"
#include "base/CString.h"
#include "base/Color.h"
#include "codecs/BmpCodec.h"
#include "gdi/DibBuffer.h"
#include "gdi/PixelView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

// Pictures the tests make, and a temporary folder per test.
namespace picture_fixtures {

inline std::string DataPath(const std::string& name)
{
    return std::string(QM_TEST_DATA_DIR) + "/pictures/" + name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

inline std::string AsString(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// A 24-bit picture whose pixel (x, y from the top) is colourAt(x, y).
inline CDibBuffer MakeDib(int width, int height, const std::function<COLORREF(int, int)>& colourAt)
{
    CDibBuffer dib(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            StorePixel(dib.TopRow(y) + 3 * x, colourAt(x, y));
        }
    }
    return dib;
}

inline COLORREF PixelOf(const CDibBuffer& dib, int x, int y)
{
    return LoadPixel(dib.TopRow(y) + 3 * x);
}

// Left half red, right half blue.
inline COLORREF Halves(int x, int width)
{
    // With an odd width the middle column is blue: 5 / 2 gives 2, so only columns 0 and 1 are red.
    return x < width / 2 ? RGB(255, 0, 0) : RGB(0, 0, 255);
}

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side apart, and suite and test name
        // separate the tests within one.
        m_folder = std::filesystem::temp_directory_path() /
                   ("qm-pictures-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    CString TempPath(const std::string& name) const { return (m_folder / name).string(); }
    CString WriteFile(const std::string& name, const std::string& bytes) const
    {
        WriteFileAtomically(TempPath(name).str(), bytes);
        return TempPath(name);
    }
    CString WriteBmp(const std::string& name, const CDibBuffer& dib) const
    {
        return WriteFile(name, AsString(EncodeBmp(dib)));
    }

    std::filesystem::path m_folder;
};

} // namespace picture_fixtures
