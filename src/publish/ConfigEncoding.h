#pragma once

#include "base/CString.h"

#include <string>

// The viewer configuration file's encoding of our UTF-8 text: the text is
// decoded to UTF-16 code units; a unit up to 255 is written as that one byte
// (so "é" becomes the byte 0xE9), a larger one as "\u" and four lower-case
// hexadecimal digits ("中" becomes \u4e2d, a character above U+FFFF two such
// escapes). A byte that is not part of valid UTF-8 counts as U+FFFD.
std::string EncodeConfigText(const CString& text);
