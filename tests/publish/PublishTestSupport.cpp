/*
 * Supplies the publish tests with scratch paths, a status recorder, raw file access and a filled
 * resources folder, and turns folder trees and ZIP archives into plain values to compare. Failures
 * to read show up as empty results rather than exceptions in ReadFile and ReadZip.
 * WritePatternPicture stores its encoded bytes through WriteFile, which makes missing parent
 * folders first.
 */
#include "PublishTestSupport.h"

#include "codecs/Image.h"
#include "res/ResourceLibrary.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace publishtest {

CString TempDir::Str(const std::string& relative) const
{
    return CString(relative.empty() ? m_path.string() : (m_path / relative).string());
}

void RecordingListener::OnStatus(int percent, CString text)
{
    {
        // The inner block releases the lock before the hook runs, so a hook may call Statuses() or
        // Percents() without locking the same non-recursive mutex twice.
        std::lock_guard lock(m_mutex);
        m_statuses.push_back({percent, text.str()});
    }
    if (m_hook)
        m_hook(percent);
}

std::vector<Status> RecordingListener::Statuses() const
{
    // The copy is made under the lock, so a caller can walk it while other threads go on
    // reporting.
    std::lock_guard lock(m_mutex);
    return m_statuses;
}

std::vector<int> RecordingListener::Percents() const
{
    std::vector<int> percents;
    for (const Status& status : Statuses())
        percents.push_back(status.percent);
    return percents;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void UseEnglishLibrary()
{
    // The initializer of a function-local static runs once, so later calls neither reload the
    // library nor replace the module.
    static const bool loaded = [] {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        return true;
    }();
    (void)loaded;
}

void MakeResourcesFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(fs::path(QM_RUNTIME_DIR) / "resources")) {
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    // Copied after the loop, so the fixture wins over a file of the same name from the runtime
    // folder.
    fs::copy_file(fs::path(QM_TEST_DATA_DIR) / "publish/resources/qmviewer.jar", folder / "qmviewer.jar",
                  fs::copy_options::overwrite_existing);
}

std::vector<std::string> ListTree(const fs::path& root)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_directory())
            name += "/";
        names.push_back(name);
    }
    // Directory iteration has no set order; sorting makes the list comparable with a literal one.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<ZipEntry> ReadZip(const fs::path& archive)
{
    std::vector<ZipEntry> entries;
    unzFile zip = unzOpen64(archive.string().c_str());
    if (!zip)
        return entries;
    for (int result = unzGoToFirstFile(zip); result == UNZ_OK; result = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024] = {};
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        ZipEntry entry{name, static_cast<int>(info.compression_method), {}};
        if (unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[4096];
            int count = 0;
            // Zero marks the end of the entry and a negative count an error; either way the data
            // read so far is kept.
            while ((count = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
                entry.data.append(buffer, count);
            unzCloseCurrentFile(zip);
        }
        entries.push_back(std::move(entry));
    }
    unzClose(zip);
    return entries;
}

void WritePatternPicture(const fs::path& path, int width, int height, bool jpeg)
{
    CDibBuffer pixels(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels.TopRow(y);
        for (int x = 0; x < width; ++x) {
            // The ramp runs from 0 to 255 across the picture: at width 5 the columns get 0, 63,
            // 127, 191 and 255. The max() keeps a picture one pixel wide from dividing by zero.
            row[x * 3 + 0] = static_cast<std::uint8_t>(x * 255 / std::max(width - 1, 1));
            row[x * 3 + 1] = static_cast<std::uint8_t>(y * 255 / std::max(height - 1, 1));
            row[x * 3 + 2] = static_cast<std::uint8_t>(128);
        }
    }
    CImage image;
    ASSERT_TRUE(image.CreateFromBitmap(pixels));
    image.SetJpegQuality(90);
    auto bytes = image.Encode(jpeg ? PictureFormat::Jpeg : PictureFormat::Bmp);
    ASSERT_TRUE(bytes.has_value());
    WriteFile(path, std::string(bytes->begin(), bytes->end()));
}

} // namespace publishtest
