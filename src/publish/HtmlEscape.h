#pragma once

#include "base/CString.h"

// Escapes for the values that the publisher inserts into its HTML pages.

// HTML text and quoted attribute values: & < > " and ' as character
// references.
CString EscapeHtml(const CString& text);

// The inside of a JavaScript string literal, quoted with ' or ": every ASCII
// character but letters, digits and "_.-/:,+=?#~@!*()$" becomes \xHH, so the
// result holds no quote, backslash, blank, '<', '>', '&' or line break and is
// safe in a script element and in any attribute, quoted or not. Other
// characters (UTF-8 sequences) pass unchanged.
CString EscapeScriptString(const CString& text);
