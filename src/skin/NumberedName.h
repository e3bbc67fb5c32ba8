#pragma once

#include "base/CString.h"

// The name of a numbered element: the kind's name string and the number in
// decimal ("Label 3").
CString NumberedName(int nameStringId, int number);
