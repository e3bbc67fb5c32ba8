#pragma once

#include "base/CString.h"

#include <string_view>
#include <utility>
#include <vector>

// A file-type filter in the form the dialogs are given: pairs of a label
// ("Pictures(*.jpg;*.png)") and a pattern ("*.jpg;*.png"), each ended by a
// NUL character, the list ended by an empty label. The older form with '|'
// in place of NUL is read too.
std::vector<std::pair<CString, CString>> ParseFileFilter(std::string_view filter);

// The toolkit's wildcard for the filter ("label|pattern|label|pattern").
CString FileFilterToWildcard(std::string_view filter);

// `path` with ".ext" added when its file name has no extension and `ext`
// is not empty.
CString WithDefaultExtension(const CString& path, const CString& ext);
