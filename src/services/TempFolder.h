#pragma once

#include "base/CString.h"

#include <utility>

// Removes a folder with everything in it (DeleteFolderTree) when destroyed,
// also on an exception; a failure to remove it is ignored.
class CTempFolder {
public:
    explicit CTempFolder(CString folder) : m_folder(std::move(folder)) {}
    virtual ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const CString& GetPath() const { return m_folder; }

private:
    CString m_folder;
};
