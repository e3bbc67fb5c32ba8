/*
 * Checks how the bytes of a description file become text, first through DescriptionText on byte
 * strings, then through ReadDescriptionFile on files in a scratch folder. The result is UTF-8
 * whichever encoding came in.
 */
#include "editing/DescriptionFile.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(DescriptionFile, TextsAreUtf8OrElseWindows1252)
{
    // Line ends pass through unchanged, and each Windows-1252 byte above 0x7F grows to two or
    // three bytes: 0xE9 becomes C3 A9, 0x93 becomes E2 80 9C.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Harbour at dawn", "Harbour at dawn"},
        {"Z\xC3\xBCrich \xE2\x82\xAC 5", "Z\xC3\xBCrich \xE2\x82\xAC 5"}, // UTF-8 stays
        {"Z\xFCrich \x80 5", "Z\xC3\xBCrich \xE2\x82\xAC 5"},             // Windows-1252: ü and the euro
        {"\x93quoted\x94 \x85", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA6"},
        {"caf\xE9\r\nbar", "caf\xC3\xA9\r\nbar"},
        {"\xC3", "\xC3\x83"},                             // a cut sequence is no UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // nor is a surrogate
        {std::string("first\0second", 12), "first"},      // up to the first NUL
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(DescriptionText(bytes).str(), text) << bytes;
    }
}

TEST(DescriptionFile, AnEmptyFileGivesAnEmptyTextAndAMissingOneNone)
{
    CScriptedMessageBoxPresenter boxes;
    CScopedMessageBoxPresenter scope(boxes);
    ScratchFolder folder;
    const std::string empty = folder.Write("empty.txt", "");
    // The literal is split because a hex escape takes every hex digit that follows: "\xDFe" would
    // be read as one escape.
    const std::string latin = folder.Write("latin.txt", "Gr\xFC\xDF"
                                                        "e");
    EXPECT_EQ(ReadDescriptionFile(CString(empty)), std::optional<CString>(""));
    EXPECT_EQ(ReadDescriptionFile(CString(latin)), std::optional<CString>("Gr\xC3\xBC\xC3\x9F"
                                                                          "e"));
    EXPECT_EQ(ReadDescriptionFile(CString(folder / "none.txt")), std::nullopt);
    EXPECT_EQ(ReadDescriptionFile(CString(folder.Path())), std::nullopt); // a folder
    // The missing file and the folder are reported by nullopt alone; no message box may appear.
    EXPECT_TRUE(boxes.Boxes().empty());
}
