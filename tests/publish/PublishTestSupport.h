#pragma once

#include "base/CString.h"
#include "publish/PublishStatusListener.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace publishtest {

namespace fs = std::filesystem;

// A new temporary folder, removed with everything in it.
class TempDir {
public:
    const fs::path& Path() const { return m_path; }
    CString Str(const std::string& relative = {}) const;

private:
    ScratchFolder m_folder;
    fs::path m_path{m_folder.Path()};
};

struct Status {
    int percent;
    std::string text;
    bool operator==(const Status&) const = default;
};

// Records every status, from any thread; an optional hook runs on each.
class RecordingListener : public CPublishStatusListener {
public:
    void OnStatus(int percent, CString text) override;
    std::vector<Status> Statuses() const;
    std::vector<int> Percents() const;
    void SetHook(std::function<void(int percent)> hook) { m_hook = std::move(hook); }

private:
    mutable std::mutex m_mutex;
    std::vector<Status> m_statuses;
    std::function<void(int)> m_hook;
};

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& bytes);

// The English library as the resource module, for the life of the test
// program (the placeholder texts and the box texts come from it).
void UseEnglishLibrary();

// A resources folder as the program ships it, with the fixture applet.
void MakeResourcesFolder(const fs::path& folder);

// Every file below `root` as "relative/path", sorted; folders end in "/".
std::vector<std::string> ListTree(const fs::path& root);

// The entries of a ZIP archive in archive order: name, method and data.
struct ZipEntry {
    std::string name;
    int method;
    std::string data;
};
std::vector<ZipEntry> ReadZip(const fs::path& archive);

// Writes a 24-bit BMP or JPEG picture of a fixed pattern.
void WritePatternPicture(const fs::path& path, int width, int height, bool jpeg);

} // namespace publishtest
