/*
 * Turns a text into display lines in two passes: it is first cut at line breaks, or joined into
 * one line, and then each piece has its prefixes processed. An underline range therefore counts
 * bytes within its own line after the "&" marks are gone, not within the input.
 */
#include "gdi/DrawTextLines.h"

#include "gdi/DrawTextFlags.h"

namespace {

// The byte length of the UTF-8 character that starts with `lead`.
int CharacterLength(unsigned char lead)
{
    // ASCII, and also a stray continuation byte, which thus advances the scan by one.
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

CDrawTextLines::Line ProcessPrefixes(std::string_view text)
{
    CDrawTextLines::Line line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            line.text += text[i];
            continue;
        }
        if (++i == text.size()) {
            break;
        }
        if (text[i] == '&') {
            line.text += '&';
            continue;
        }
        // The cap keeps a character cut off at the end of the text within bounds. "a&bc" becomes
        // "abc" with the range 1 to 2.
        const size_t length = std::min<size_t>(CharacterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const int first = static_cast<int>(line.text.size());
        line.text.append(text.substr(i, length));
        line.underlined.push_back({first, static_cast<int>(line.text.size())});
        // The loop's own increment takes the last step.
        i += length - 1;
    }
    return line;
}

} // namespace

CDrawTextLines::CDrawTextLines(std::string_view text, unsigned format)
{
    if (text.empty()) {
        return;
    }
    std::vector<std::string> lineTexts;
    if (format & DT_SINGLELINE) {
        std::string joined;
        for (char ch : text) {
            if (ch != '\r' && ch != '\n') {
                joined += ch;
            }
        }
        lineTexts.push_back(std::move(joined));
    } else {
        std::string current;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                }
                lineTexts.push_back(std::move(current));
                // A moved-from string has unspecified contents, so it is emptied before reuse.
                current.clear();
            } else {
                current += text[i];
            }
        }
        // Added even when empty: "a" followed by LF gives two lines.
        lineTexts.push_back(std::move(current));
    }
    for (const std::string& lineText : lineTexts) {
        if (format & DT_NOPREFIX) {
            m_lines.push_back({lineText, {}});
        } else {
            m_lines.push_back(ProcessPrefixes(lineText));
        }
    }
}
