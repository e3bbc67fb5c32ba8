#pragma once

#include "base/CString.h"

// The folders that the application remembers for its file dialogs and that
// the publisher and the help command use, reached through the application
// object (which implements it; tests use a double).
class CFolderServices {
public:
    virtual ~CFolderServices() = default;

    // Last folders of a scene picture and of a sound; the setters take a
    // file path and keep its folder part.
    virtual CString GetImageFolder() const = 0;
    virtual void SetImageFolder(const CString& filePath) = 0;
    virtual CString GetSoundFolder() const = 0;
    virtual void SetSoundFolder(const CString& filePath) = 0;

    virtual CString GetProjectFolder() const = 0;
    virtual CString GetSkinFolder() const = 0;
    virtual CString GetOutputFolder() const = 0;
    // Keeps the folder of the page path.
    virtual void SetOutputFolder(const CString& filePath) = 0;

    // The full path of the help page.
    virtual CString GetHelpFile() const = 0;
};
