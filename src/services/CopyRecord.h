#pragma once

#include "base/CString.h"

// One copy made while a publish run was being prepared: the file that was
// copied and the file that was made or reused for it.
struct CCopyRecord {
    CString source;
    CString target;
};
