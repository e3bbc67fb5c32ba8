#pragma once

#include "res/ResourceLibrary.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct _xmlNode;

// Builds a CResourceLibrary from "resources.xml" and the files it names,
// taken from a file source (the archive's entries, or files in memory). The
// XML is parsed without network access and without a document type, so no
// entity is ever loaded or expanded. Every fault is a ResourceError naming
// the library, the XML file, the line and the reason.
class CResourceLibraryReader {
public:
    // The content of the named file, or nothing when the library has none;
    // a source may refuse (ResourceError) a file larger than `maxSize`.
    using FileSource = std::function<std::optional<std::string>(const std::string& name, size_t maxSize)>;

    CResourceLibraryReader(FileSource source, std::string origin);

    std::unique_ptr<CResourceLibrary> Read();

    // Throws the ResourceError of a fault at `node` of the XML file being read.
    [[noreturn]] void Fail(_xmlNode* node, const std::string& message) const;

private:
    void ReadXmlFile(const std::string& file, int depth);
    void ReadRoot(_xmlNode* root, const std::string& file, int depth);
    void ReadString(_xmlNode* node);
    void ReadMenu(_xmlNode* node);
    void ReadMenuItems(_xmlNode* parent, std::vector<CMenuItemTemplate>& items);
    void ReadToolbar(_xmlNode* node);
    void ReadDialog(_xmlNode* node);
    CControlTemplate ReadControl(_xmlNode* node);
    void ReadFileResource(_xmlNode* node, const std::string& kind, bool picture);

    std::string FileBytes(_xmlNode* node, const std::string& name);
    // Counts bytes read against the library's budget; throws past it.
    void Charge(size_t bytes);

    FileSource m_source;
    std::string m_origin;
    std::string m_currentFile;
    std::set<std::string> m_filesRead;
    std::unique_ptr<CResourceLibrary> m_library;
    size_t m_bytesRead = 0;
    // Files already read for a resource, by name, and the resource's copy of
    // them, so that a file named again is copied, never inflated again.
    std::map<std::string, const std::string*> m_resourceFiles;
};
