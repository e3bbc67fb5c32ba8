#pragma once

#include "base/CString.h"

// The browser windows in which a URL hotspot opens its address, by index:
// 0 "_blank", 1 "_parent", 2 "_self", 3 "_top".
constexpr int kUrlTargetCount = 4;
constexpr const char* kUrlTargets[kUrlTargetCount] = {"_blank", "_parent", "_self", "_top"};

// The index of exactly that text; `current` for any other text.
int UrlTargetIndex(const CString& text, int current);
