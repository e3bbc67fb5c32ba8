/*
 * Implements a byte-counted string over std::string, with int indexes and -1 for "not found".
 * Reading or writing a single character outside the text throws, while the slicing and editing
 * methods clamp their arguments instead. Null text arguments are treated as empty or as no match.
 * The formatting methods all go through one function that switches the thread to the C locale
 * while it prints.
 */
#include "base/CString.h"

#include "base/CLocale.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const char* kWhitespace = " \t\r\n\v\f";

// Unlike std::tolower this ignores the locale, and bytes of multi-byte characters fall outside the
// tested range.
char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string FormatCLocaleV(const char* format, va_list args)
{
    CLocaleScope cLocale;
    va_list copy;
    // The first vsnprintf consumes its argument list, and a long result needs a second pass, so
    // the first pass works on a copy.
    va_copy(copy, args);
    char small[256];
    int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // A negative result is a formatting error and gives an empty string.
    if (needed < 0) {
        return {};
    }
    // The count excludes the terminator: 255 characters fit in the buffer, 256 need the second
    // pass.
    if (static_cast<size_t>(needed) < sizeof small) {
        return std::string(small, static_cast<size_t>(needed));
    }
    std::string out(static_cast<size_t>(needed), '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another null.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

std::string FormatCLocale(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = FormatCLocaleV(format, args);
    va_end(args);
    return out;
}

// Takes exactly length bytes, null characters included, so text must have that many. A null
// pointer or a length of 0 or less gives an empty string.
CString::CString(const char* text, int length)
    : m_text(text ? text : "", text && length > 0 ? static_cast<size_t>(length) : 0)
{
}

CString::CString(char ch, int repeat) : m_text(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}

char CString::GetAt(int index) const
{
    // An index equal to the length is refused too; the terminator is not reachable here.
    if (index < 0 || index >= GetLength()) {
        throw std::out_of_range("CString index out of range");
    }
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength()) {
        throw std::out_of_range("CString index out of range");
    }
    m_text[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    // The full length is always enough, as the other overload cuts it to what remains.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // A negative first becomes 0 without shortening count.
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength()) {
        return {};
    }
    // Subtracting from the length avoids the overflow that first + count could cause. For
    // "abcdef", Mid(2, 10) takes min(10, 4) bytes and gives "cdef".
    count = std::min(count, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    auto pos = m_text.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub)
        return -1;
    if (start < 0)
        start = 0;
    // A start equal to the length is allowed, unlike in the character search: an empty sub is
    // found there.
    if (start > GetLength())
        return -1;
    auto pos = m_text.find(sub, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    auto pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const
{
    if (!chars || !*chars)
        return -1;
    auto pos = m_text.find_first_of(chars);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_text) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty search text would match without advancing and the loop below would never end.
    if (!oldText || !*oldText)
        return 0;
    std::string_view from(oldText);
    std::string_view to(newText ? newText : "");
    std::string out;
    int count = 0;
    size_t pos = 0;
    for (;;) {
        size_t hit = m_text.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_text, pos, hit - pos);
        out.append(to);
        // The search resumes after the match, so inserted text is never searched again. Replacing
        // "aa" with "b" in "aaa" gives "ba" and a count of 1.
        pos = hit + from.size();
        ++count;
    }
    // Without a match the text is left as it was; otherwise the tail after the last match is still
    // to be copied.
    if (count) {
        out.append(m_text, pos);
        m_text = std::move(out);
    }
    return count;
}

int CString::Remove(char ch)
{
    auto oldSize = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(oldSize - m_text.size());
}

int CString::Insert(int index, const char* text)
{
    // An index outside the text inserts at the nearer end; the new length is returned.
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // A count past the end removes the tail: Delete(4, 10) on "abcdef" leaves "abcd" and returns
    // 4.
    if (count > 0 && index < GetLength()) {
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return GetLength();
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

int CString::Compare(const char* other) const
{
    // strcmp stops at the first null character, whereas operator== compares the whole text. Its
    // result is reduced to -1, 0 or 1.
    int r = std::strcmp(m_text.c_str(), other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
    const char* a = m_text.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        // Comparing as unsigned puts bytes from 128 up after ASCII whatever the signedness of
        // char. Letters are compared in lower case, so "_" (95) sorts before "A" (taken as 97).
        unsigned char ca = static_cast<unsigned char>(AsciiLower(*a));
        unsigned char cb = static_cast<unsigned char>(AsciiLower(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both bytes are equal here, so a null means both texts ended together.
        if (!ca)
            return 0;
    }
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}
CString& CString::Trim(const char* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}
CString& CString::TrimLeft()
{
    return TrimLeft(kWhitespace);
}
CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimLeft(const char* chars)
{
    auto pos = m_text.find_first_not_of(chars ? chars : "");
    // When every character is in the set, npos is returned and the whole text goes. A null or
    // empty set matches nothing and removes nothing.
    m_text.erase(0, pos == std::string::npos ? m_text.size() : pos);
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    auto pos = m_text.find_last_not_of(chars ? chars : "");
    // Keeps everything up to the last character outside the set: for "ab  " that is index 1, so
    // erasing starts at 2.
    m_text.erase(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

void CString::FormatV(const char* format, va_list args)
{
    // The result is complete before it is assigned, so an argument may point into this string's
    // own text. Format and AppendFormat rely on the same order.
    m_text = FormatCLocaleV(format, args);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text = FormatCLocaleV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text += FormatCLocaleV(format, args);
    va_end(args);
}
