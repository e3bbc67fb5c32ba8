#pragma once

#include "base/CString.h"

#include <string>
#include <vector>

// A remote folder as the uploader tracks it: a list of folder names below
// either the server's root or the folder that the login put the client in.
class CFtpRemotePath {
public:
    // The folder a login starts in.
    CFtpRemotePath() = default;

    // '\' and '/' both separate; a leading separator means the server's
    // root; empty names (doubled, leading or trailing separators) and "."
    // are dropped. "\tours\a\" gives /tours/a.
    static CFtpRemotePath Parse(const CString& text);
    static CFtpRemotePath Root();

    bool IsAbsolute() const { return m_absolute; }
    const std::vector<std::string>& Names() const { return m_names; }

    CFtpRemotePath Child(const std::string& name) const;
    CFtpRemotePath Parent() const;
    // `path` itself when it starts at the root, else this path followed by
    // its names.
    CFtpRemotePath Resolve(const CFtpRemotePath& path) const;

    // The path part of an ftp URL, after the host's "/": the folder with a
    // trailing '/', or the file `fileName` inside it. Every name is
    // percent-encoded; a leading "%2F" makes the client start at the root.
    std::string UrlPath(const std::string& fileName = {}) const;

    // "/tours/a" or "tours/a", for messages.
    CString Text() const;

    friend bool operator==(const CFtpRemotePath&, const CFtpRemotePath&) = default;

private:
    bool m_absolute = false;
    std::vector<std::string> m_names;
};
