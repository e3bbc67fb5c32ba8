#pragma once

#include "base/CString.h"
#include "xml/ActionKind.h"

#include <functional>

// The display texts of the property builders, around the unset-value text
// (IDS_UNSET_VALUE) that an empty reference shows.

// The text, or the unset-value text when it is empty.
CString NameOrDefault(const CString& text);
// "" for the unset-value text, else the text.
CString DefaultToEmpty(const CString& text);
// What a link row shows: for a web address the second text, for the other
// kinds the display name that `sceneName` answers for the link text (the
// project's scene name of that image path); the unset-value text when that
// is empty.
CString ReferenceDisplayName(const CString& linkText, EActionKind linkKind, const CString& secondText,
                             const std::function<CString(const CString&)>& sceneName);
