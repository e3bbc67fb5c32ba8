#pragma once

#include "base/CString.h"

// A file dialog's filter of one file type: the label (string `labelId` of
// the language library) followed by `suffix`, a NUL, the pattern and a NUL,
// and the NUL that ends the list ("Sound Files (.au)", "*.au").
CString FileDialogFilter(int labelId, const char* suffix, const char* pattern);
