#pragma once

#include "base/CString.h"

class CWnd;

// The checks of the application's start-up that end it with a box.

// CheckInstallation of the program folder; when it fails, the error box
// with caption 62777 and text 62778 over `owner`, and false.
bool ConfirmInstallation(const CString& programFolder, CWnd* owner);

// The fixed box of a main window that could not be created (the language
// library lacks its menu or tool bar): no owner, error icon. The library
// may be the very thing at fault, so the text is not taken from it.
int ShowMainFrameMissingMessage();

extern const char* const kMainFrameMissingText;
extern const char* const kMainFrameMissingCaption;
