/*
 * Pins down the string class's searching, slicing, editing, formatting and comparing, largely
 * through tables of inputs and expected results. Many cases sit at the boundaries, where positions
 * out of range are clamped or give -1 or an empty string, while GetAt throws. The formatting test
 * changes the process-wide locale and restores it at its end.
 */
#include "base/CString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

TEST(CString, FindTable)
{
    struct Case {
        const char* text;
        const char* sub;
        int start;
        int expected;
    };
    // Searching "hello world" for "o" from 5 skips the match at 4 and finds 7; from 8 none is
    // left. A start of -3 counts as 0, and an empty search text matches at the start.
    const Case cases[] = {
        {"hello world", "o", 0, 4}, {"hello world", "o", 5, 7}, {"hello world", "o", 8, -1},
        {"hello", "", 0, 0},        {"hello", "lo", 0, 3},      {"hello", "x", 0, -1},
        {"hello", "h", -3, 0},      {"hello", "h", 99, -1},     {"", "a", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected) << c.text << " / " << c.sub << " @" << c.start;
    }
    EXPECT_EQ(CString("a.b.c").ReverseFind('.'), 3);
    EXPECT_EQ(CString("abc").ReverseFind('.'), -1);
    EXPECT_EQ(CString("path/to\\x").FindOneOf("\\/"), 4);
}

TEST(CString, SubstringTable)
{
    CString s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Mid(2), "cdef");
    EXPECT_EQ(s.Mid(2, 2), "cd");
    // The negative start becomes 0 with the count kept at 3, so the result is "abc" and not "a".
    EXPECT_EQ(s.Mid(-2, 3), "abc");
    EXPECT_EQ(s.Mid(4, 99), "ef");
    EXPECT_EQ(s.Mid(6), "");
    EXPECT_EQ(s.Mid(99), "");
    EXPECT_EQ(s.Mid(1, -1), "");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(99), "abcdef");
    EXPECT_EQ(s.Right(-1), "");
}

TEST(CString, ReplaceAndEdit)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* expected;
    };
    // In "aaa" the match at 0 uses up two characters, leaving one "a" and a count of 1. Replacing
    // "ab" by "abab" counts 2, since inserted text is not searched again; an empty search text
    // changes nothing.
    const Case cases[] = {
        {"a\\b\\c", "\\", "/", 2, "a/b/c"}, {"aaa", "aa", "b", 1, "ba"},           {"abc", "", "x", 0, "abc"},
        {"abc", "b", "", 1, "ac"},          {"abab", "ab", "abab", 2, "abababab"}, {"\n", "\n", "\r\n", 1, "\r\n"},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(s, c.expected) << c.text;
    }
    CString t("  x y \t\n");
    EXPECT_EQ(CString(t).Trim(), "x y");
    EXPECT_EQ(CString(t).TrimLeft(), "x y \t\n");
    EXPECT_EQ(CString(t).TrimRight(), "  x y");
    EXPECT_EQ(CString("xxaxx").Trim("x"), "a");
    CString u("Größe Abc");
    // Only the ASCII letters change case; ö and ß stay as they are.
    EXPECT_EQ(CString(u).MakeUpper(), "GRößE ABC");
    EXPECT_EQ(CString(u).MakeLower(), "größe abc");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
    CString e("abc");
    e.Insert(1, "XY");
    EXPECT_EQ(e, "aXYbc");
    e.Delete(0, 3);
    EXPECT_EQ(e, "bc");
    EXPECT_EQ(CString("a-b-c").Remove('-'), 2);
}

TEST(CString, FormatUsesCLocaleWhateverTheProcessLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because the next setlocale call may overwrite the string that previous points to.
    std::string saved = previous ? previous : "C";
    // German uses a decimal comma, so formatting that followed the process locale would give 0,25.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "de_DE.UTF-8 must be installed (tools/install-deps.sh)";
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {{90, "90"}, {0.25, "0.25"}, {-12.5, "-12.5"}, {1234567, "1.23457E+06"}};
    for (const auto& c : cases) {
        CString s;
        s.Format("%G", c.value);
        EXPECT_EQ(s, c.expected);
    }
    CString f;
    f.Format("%.2f|%d|%s|%5.1f", 3.14159, -7, "é", 2.5);
    EXPECT_EQ(f, "3.14|-7|é|  2.5");
    CString big;
    big.Format("%s", std::string(1000, 'x').c_str());
    EXPECT_EQ(big.GetLength(), 1000);
    CString em;
    em.Format("EM%.3d: %s", 60, "Missing");
    EXPECT_EQ(em, "EM060: Missing");
    em.AppendFormat(" (%d)", 2);
    EXPECT_EQ(em, "EM060: Missing (2)");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(CString, ConcatenationAndComparison)
{
    CString a("ab");
    CString b = a + "c" + CString("d") + 'e';
    EXPECT_EQ(b, "abcde");
    EXPECT_EQ("x" + a, "xab");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_EQ(std::string(static_cast<const char*>(b)), "abcde");
    EXPECT_EQ(b.str(), "abcde");
    // The five characters sit at 0 to 4, so 5 is the first position out of range.
    EXPECT_THROW(b.GetAt(5), std::out_of_range);
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_TRUE(CString().IsEmpty());
}
