/*
 * Checks the translation of wx key codes into Windows virtual key codes.
 */
#include "ui/KeyCodes.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

TEST(VirtualKeyFromWx, MapsTheKeysThePagesCompare)
{
    struct Case {
        int wx;
        unsigned vk;
    };
    // Letters map to their capital, so 'a' gives 'A'; numpad keys share the code of the main key;
    // a key without a mapping gives 0.
    const Case cases[] = {
        {WXK_DELETE, VK_DELETE},
        {WXK_NUMPAD_DELETE, VK_DELETE},
        {WXK_RETURN, VK_RETURN},
        {WXK_ESCAPE, VK_ESCAPE},
        {WXK_LEFT, VK_LEFT},
        {WXK_DOWN, VK_DOWN},
        {'a', 'A'},
        {'Z', 'Z'},
        {'7', '7'},
        {WXK_F1, VK_F1},
        {WXK_F12, VK_F1 + 11},
        {WXK_BACK, VK_BACK},
        {WXK_SPACE, VK_SPACE},
        {WXK_PAGEDOWN, VK_NEXT},
        {WXK_NUMPAD_ENTER, VK_RETURN},
        {WXK_SCROLL, 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromWx(c.wx), c.vk) << c.wx;
}
