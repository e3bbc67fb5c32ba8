#pragma once

#include <filesystem>
#include <string>

// A new folder for one test, removed with its content afterwards (read-only
// folders a test leaves are opened up first). Throws when no folder can be
// made, so a test never writes into a folder that is not its own.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // Writes `content` to `name` inside the folder (sub-folders made) and
    // returns the file's path.
    std::string Write(const std::string& name, const std::string& content) const;

    std::string MakeFolder(const std::string& name) const;

private:
    std::string m_path;
};
