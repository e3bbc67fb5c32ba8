#pragma once

#include "services/LanguageEntry.h"

#include <string_view>

// The language ids of a POSIX locale name ("de_DE.UTF-8", "zh_TW", "C"):
// the primary id of its language and, for Chinese, the sub-language of its
// territory (TW 1, CN 2, HK 3, SG 4, MO 5); other languages get the default
// sub-language 1. "C", "POSIX", an empty name and unknown languages give
// English.
CLanguageId LanguageIdFromLocale(std::string_view localeName);

// The user's locale as LC_ALL, LC_MESSAGES or LANG name it, first set wins.
CLanguageId UserDefaultLanguageId();
