#pragma once

// Ids of strings of the language library that code names. Values are fixed
// by the program; the texts are the library's.

constexpr int IDS_DEFAULT_IMAGE = 62699; // a picture path that names no file
constexpr int IDS_UNSET_VALUE = 62746;   // the text of an unset property value

// Numbered file errors: captions per file kind, texts per failure.
constexpr int IDS_SETTINGS_XML_ERROR = 62763;
constexpr int IDS_SKIN_XML_ERROR = 62764;
constexpr int IDS_PROJECT_XML_ERROR = 62765;
constexpr int IDS_FILE_DOM_ERROR = 62766;
constexpr int IDS_FILE_OTHER_ERROR = 62767;
constexpr int IDS_SETTINGS_ERROR_CAPTION = 62768;
constexpr int IDS_SKIN_ERROR_CAPTION = 62769;
constexpr int IDS_PROJECT_ERROR_CAPTION = 62772;

constexpr int IDS_OUT_OF_MEMORY_CAPTION = 62808;
constexpr int IDS_OUT_OF_MEMORY_TEXT = 62809;
