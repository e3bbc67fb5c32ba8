/*
 * Checks that CAppAddress::CommandOf cuts a leading "app:" in any letter case, and gives nullopt
 * for addresses that do not begin with it.
 */
#include "editing/AppAddress.h"

#include <gtest/gtest.h>

TEST(AppAddress, TheSchemeInAnyCaseGivesTheRestAsCommand)
{
    struct Case {
        const char* address;
        std::optional<CString> command;
    };
    // "app:" alone gives an empty command, which differs from none.
    const Case cases[] = {
        {"app:scene 3", CString("scene 3")},
        {"APP:Close", CString("Close")},
        {"aPp:", CString("")},
        {"app:app:x", CString("app:x")},
        {"file:///tmp/kes1/preview.html", std::nullopt},
        {"http://example.org/app:x", std::nullopt},
        {"ap", std::nullopt},
        {" app:x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAppAddress::CommandOf(c.address), c.command) << c.address;
}
