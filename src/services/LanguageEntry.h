#pragma once

#include "base/CString.h"

// A language the program knows: its primary language id, its sub-language id
// (0 for any) and its name, which is also the title of its library file.
struct CLanguageEntry {
    int primaryId = 0;
    int subId = 0;
    CString name;
};

// A user locale as a primary language id and a sub-language id.
struct CLanguageId {
    int primaryId = 0;
    int subId = 0;
};
