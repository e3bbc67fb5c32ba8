#pragma once

#include "base/CString.h"

// The preview snapshot beside a skin file: in the folder named after the
// file's title, the fixed name "_PREVIEW.SKP" ("/s/Blue.sk" gives
// "/s/Blue/_PREVIEW.SKP").
CString SkinPreviewPath(const CString& skinPath);
