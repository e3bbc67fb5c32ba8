#pragma once

#include "base/CString.h"

// The preview snapshot beside a skin file: in the folder named after the
// file's title, the fixed name "_PREVIEW.SKP" ("/s/Blue.sk" gives
// "/s/Blue/_PREVIEW.SKP"); empty for an empty path.
CString SkinPreviewPath(const CString& skinPath);
