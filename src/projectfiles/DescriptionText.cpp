/*
 * Puts a carriage return before each bare line feed; a pair already complete passes through, so a
 * second conversion changes nothing.
 */
#include "projectfiles/DescriptionText.h"

#include <string>

CString WithCrLfLineBreaks(const CString& text)
{
    const std::string& in = text.str();
    std::string out;
    out.reserve(in.size() * 2 + 1);
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r'))
            out += '\r';
        out += in[i];
    }
    return CString(std::move(out));
}
