#pragma once

#include "base/CString.h"

#include <optional>
#include <string_view>

// A scene's description read from a text file, as the scene view page loads
// it: the file's bytes up to the first NUL, as UTF-8 when they are valid
// UTF-8 and otherwise as Windows-1252, the code page such files were written
// in (taken as UTF-8, the toolkit would show them as an empty text and the
// description would be lost). An empty file gives an empty text.

// None when the file cannot be read; a shortage of memory shows the
// out-of-memory box and gives none.
std::optional<CString> ReadDescriptionFile(const CString& path);

// The text of those bytes.
CString DescriptionText(std::string_view bytes);
