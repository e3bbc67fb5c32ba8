#pragma once

#include "base/CString.h"

// What a launch opens.
enum class ELaunchKind { Folder, Document, Url };

// Opens folders, pages and addresses with the user's default application.
// Callable from the publish worker; the window layer's implementation hands
// the path to the desktop as one argument, never through a shell. Each
// returns false when the desktop could not start an application for it.
class CLauncher {
public:
    virtual ~CLauncher() = default;
    virtual bool OpenFolder(const CString& folder) = 0;
    virtual bool OpenDocument(const CString& path) = 0;
    virtual bool OpenUrl(const CString& url) = 0;
};
