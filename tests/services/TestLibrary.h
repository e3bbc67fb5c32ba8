#pragma once

#include "res/ResourceLibrary.h"

#include <string>

// Makes a small library with the two placeholder texts and the given extra
// resources the resource module while it lives.
class TestLibrary {
public:
    explicit TestLibrary(const std::string& extraResources = "",
                         const std::map<std::string, std::string>& extraFiles = {})
    {
        std::map<std::string, std::string> files = extraFiles;
        files["resources.xml"] = "<resources>"
                                 "<string id=\"62699\">(Default)</string>"
                                 "<string id=\"62746\">(None)</string>" +
                                 extraResources + "</resources>";
        SetResourceModule(CResourceLibrary::FromFiles(files, "Test"));
    }
    ~TestLibrary() { SetResourceModule(nullptr); }
    TestLibrary(const TestLibrary&) = delete;
    TestLibrary& operator=(const TestLibrary&) = delete;
};
