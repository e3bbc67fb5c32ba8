// The encoders of the texts the publisher writes, over any bytes, each
// checked against what it promises.
#include "tests/fuzz/FuzzSupport.h"

#include "publish/ConfigEncoding.h"
#include "publish/HtmlEscape.h"

#include <cstring>
#include <vector>

namespace {

// The UTF-16 units of UTF-8 text as the configuration encoding promises to
// read it: a byte that is not part of a valid sequence (shortest form, no
// surrogate, at most U+10FFFF) is U+FFFD.
std::vector<char16_t> Utf16Of(const std::string& text)
{
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = at(i);
        const int length = lead < 0x80             ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 0;
        char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            valid = (at(i + k) & 0xC0) == 0x80;
            cp = (cp << 6) | (at(i + k) & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!valid) {
            units.push_back(0xFFFD);
            ++i;
        } else if (cp >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            i += length;
        } else {
            units.push_back(static_cast<char16_t>(cp));
            i += length;
        }
    }
    return units;
}

// The configuration encoding: each unit up to 255 as that byte, a larger
// one as "\u" and four lower-case hexadecimal digits.
void CheckConfigText(const std::string& text)
{
    std::string expected;
    for (char16_t unit : Utf16Of(text)) {
        if (unit <= 0xFF) {
            expected += static_cast<char>(unit);
        } else {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
            expected += escape;
        }
    }
    FuzzCheck(EncodeConfigText(CString(text)) == expected, "configuration text: one byte or one \\u escape per unit");
}

// HTML: no markup character is left, and reading the references back gives
// the text.
void CheckHtml(const std::string& text)
{
    const std::string escaped = EscapeHtml(CString(text)).str();
    FuzzCheck(escaped.find_first_of("<>\"'") == std::string::npos, "HTML: no markup character is left");
    std::string back;
    static const std::pair<const char*, char> kReferences[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    for (std::size_t i = 0; i < escaped.size();) {
        if (escaped[i] != '&') {
            back += escaped[i++];
            continue;
        }
        bool known = false;
        for (const auto& [reference, character] : kReferences) {
            if (escaped.compare(i, std::strlen(reference), reference) == 0) {
                back += character;
                i += std::strlen(reference);
                known = true;
                break;
            }
        }
        FuzzCheck(known, "HTML: every & starts a reference");
    }
    FuzzCheck(back == text, "HTML: the references read back to the text");
}

// Script strings: only the safe ASCII characters, \xHH escapes and bytes of
// UTF-8 sequences, and the escapes read back to the text.
void CheckScript(const std::string& text)
{
    const std::string escaped = EscapeScriptString(CString(text)).str();
    std::string back;
    for (std::size_t i = 0; i < escaped.size();) {
        const auto byte = static_cast<unsigned char>(escaped[i]);
        if (byte == '\\') {
            FuzzCheck(i + 4 <= escaped.size() && escaped[i + 1] == 'x', "script: a backslash starts \\xHH");
            const std::string digits = escaped.substr(i + 2, 2);
            FuzzCheck(digits.size() == 2 && digits.find_first_not_of("0123456789abcdef") == std::string::npos,
                      "script: two lower-case hexadecimal digits");
            back += static_cast<char>(std::stoi(digits, nullptr, 16));
            i += 4;
            continue;
        }
        const bool safe = byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= 'A' && byte <= 'Z') || std::strchr("_.-/:,+=?#~@!*()$", byte) != nullptr;
        FuzzCheck(safe && byte != 0, "script: only safe characters stand as they are");
        back += escaped[i++];
    }
    FuzzCheck(back == text, "script: the escapes read back to the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = FuzzText(data, size);
    CheckConfigText(text);
    CheckHtml(text);
    CheckScript(text);
    return 0;
}
