#pragma once

#include "base/Launcher.h"

#include <functional>

// The launcher over the desktop's default applications. Callable from any
// thread: the launch runs on the user-interface thread while the caller
// waits for its result. The target is passed on as one argument, never
// through a shell.
class CWxLauncher : public CLauncher {
public:
    // Launches with the toolkit (its default application or browser).
    CWxLauncher();
    // Launches with `launch` (tests record what would be launched).
    using LaunchFunction = std::function<bool(ELaunchKind kind, const CString& target)>;
    explicit CWxLauncher(LaunchFunction launch);

    bool OpenFolder(const CString& folder) override;
    bool OpenDocument(const CString& path) override;
    bool OpenUrl(const CString& url) override;

private:
    bool Launch(ELaunchKind kind, const CString& target);

    LaunchFunction m_launch;
};

// A file or folder path as the desktop's opener must see it: one that
// begins with '-' gets "./" in front, so that no opener takes it for an option.
CString LaunchPathArgument(const CString& path);
