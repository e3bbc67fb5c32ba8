#pragma once

#include "base/CString.h"

// A scene description as the edit control holds it: every line feed not
// already preceded by a carriage return becomes CR LF. The parser keeps the
// CRs that the writer stored, so converting only bare line feeds leaves a
// description unchanged over any number of saves and reads.
CString WithCrLfLineBreaks(const CString& text);
