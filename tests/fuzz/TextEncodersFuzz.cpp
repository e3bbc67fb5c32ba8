// The encoders of the texts the publisher writes, over any bytes, each
// checked against what it promises.
#include "tests/fuzz/FuzzSupport.h"

#include "publish/ConfigEncoding.h"
#include "publish/HtmlEscape.h"

#include <cstring>

namespace {

// The configuration encoding: each unit up to 255 as that byte, a larger
// one as "\u" and four lower-case hexadecimal digits.
void CheckConfigText(const std::string& text)
{
    FuzzCheck(EncodeConfigText(CString(text)) == FuzzConfigEncoded(text),
              "configuration text: one byte or one \\u escape per unit");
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
