#pragma once

#include "base/CString.h"

#include <wx/string.h>

// Texts cross between CString (UTF-8) and the toolkit's strings here only.
inline wxString ToWx(const CString& text)
{
    return wxString::FromUTF8(text.GetString(), text.GetLength());
}

inline CString FromWx(const wxString& text)
{
    return CString(text.utf8_string());
}
