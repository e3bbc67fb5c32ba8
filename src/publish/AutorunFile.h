#pragma once

#include "base/CString.h"

// "autorun.inf" of a tour on a CD: "[autorun]" and "shellexecute=" with the
// launcher page's file name, each line ended by CR LF, nothing more.
CString BuildAutorunText(const CString& pagePath);

// Writes the file at `autorunPath`, replacing one of that name; false when it
// cannot be written (the caller does not report it).
bool WriteAutorunFile(const CString& autorunPath, const CString& pagePath);
