#pragma once

#include "base/CString.h"
#include "res/StringIds.h"

// The language library's text of a placeholder string (IDS_DEFAULT_IMAGE,
// shown where no file is set, or IDS_UNSET_VALUE, an unset value in a
// property row); empty without a library or without the string. The path
// helpers treat an empty placeholder as no placeholder at all.
CString PlaceholderText(int stringId);

// True when `path` is the no-file text (and that text is not empty).
bool IsNoFilePlaceholder(const CString& path);
