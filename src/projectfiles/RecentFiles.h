#pragma once

#include "base/CString.h"

// The recent-files list: the FilePath entries of FileMRU in "config.xml",
// newest first, at most ten as the program makes it. Entries are stored
// relative to the folder of "config.xml" where a relative form exists.

constexpr int kRecentFileLimit = 10;

// "config.xml" in the folder of the running executable.
CString GetConfigXmlPath();

// Puts `projectPath` at the head of the list in `configPath`: an entry equal
// to it (exactly, case counts) moves to the front, and a full list loses its
// tenth entry. The file is changed only when the whole edit succeeded; a
// failure is shown as EM057 (the file missing, unreadable or without
// FileMRU), EM058 (the DOM layer) or EM059 (anything else), and the caller
// goes on. Never throws.
void AddRecentFile(const CString& projectPath, const CString& configPath = GetConfigXmlPath());
