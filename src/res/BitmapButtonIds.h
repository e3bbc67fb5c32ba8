#pragma once

// The bitmap buttons that several windows share: each names the stem of four
// bitmaps of the language library, the stem followed by U, D, F and X for the
// up, down, focused and disabled states.

constexpr const char* IDB_SORT_BY_KIND_BUTTON = "SORTC";
constexpr const char* IDB_SORT_BY_NAME_BUTTON = "SORTA";
constexpr const char* IDB_OPEN_FILE_BUTTON = "OPENFILE";
