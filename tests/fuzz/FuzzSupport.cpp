/*
 * Decodes UTF-8 strictly and builds from it the configuration text that the real encoder is
 * compared with. The encoding loop moves by the length the decoder returns, and a separate
 * function loads the English library for the process.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "res/ResourceLibrary.h"

#include <vector>

int FuzzDecodeUtf8(const std::string& text, std::size_t at, char32_t& codePoint)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are read.
    bool valid = length > 0 && at + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
        valid = (byte(at + k) & 0xC0) == 0x80;
        cp = (cp << 6) | (byte(at + k) & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    codePoint = cp;
    return valid ? length : 0;
}

std::string FuzzConfigEncoded(const std::string& text)
{
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const int length = FuzzDecodeUtf8(text, i, cp);
        if (length == 0) {
            units.push_back(0xFFFD);
            // Only one byte is skipped, so E2 82 41 gives U+FFFD twice and then "A".
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which gives the pair D83D and DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
        i += static_cast<std::size_t>(length);
    }
    std::string encoded;
    for (char16_t unit : units) {
        if (unit <= 0xFF) {
            encoded += static_cast<char>(unit);
        } else {
            // Backslash, "u", four digits and the closing null.
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
            encoded += escape;
        }
    }
    return encoded;
}

void FuzzUseEnglishLibrary()
{
    static const bool loaded = [] {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        return true;
    }();
    (void)loaded;
}
