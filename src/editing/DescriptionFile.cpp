#include "editing/DescriptionFile.h"

#include "base/AtomicFileWriter.h"
#include "base/FileError.h"
#include "services/MessageBoxes.h"

#include <array>
#include <cstdint>
#include <new>
#include <string>

namespace {

// The code points of bytes 0x80 to 0x9F in Windows-1252; the five bytes it
// leaves unassigned keep their own value, as the system's conversion does.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the UTF-8 sequence at `text[i]`, or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= minimum && code <= 0x10FFFF && !surrogate ? length : 0;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string out;
    for (char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        AppendUtf8(out, value >= 0x80 && value < 0xA0 ? kHighControls[value - 0x80] : char32_t{value});
    }
    return out;
}

} // namespace

CString DescriptionText(std::string_view bytes)
{
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    return IsValidUtf8(text) ? CString(text) : CString(FromWindows1252(text));
}

std::optional<CString> ReadDescriptionFile(const CString& path)
{
    try {
        return DescriptionText(ReadWholeFile(path.str()));
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryMessage();
        return std::nullopt;
    }
}
