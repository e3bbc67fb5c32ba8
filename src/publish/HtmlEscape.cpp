#include "publish/HtmlEscape.h"

#include <cstring>

CString EscapeHtml(const CString& text)
{
    std::string out;
    out.reserve(text.GetLength());
    for (char ch : text.view()) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch; break;
        }
    }
    return CString(std::move(out));
}

CString EscapeScriptString(const CString& text)
{
    static constexpr char kSafe[] = "_.-/:,+=?#~@!*()$";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.GetLength());
    for (char ch : text.view()) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool plain = byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= 'A' && byte <= 'Z') || (byte != 0 && std::strchr(kSafe, byte));
        if (plain) {
            out += ch;
        } else {
            out += "\\x";
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        }
    }
    return CString(std::move(out));
}
