/*
 * Translates toolkit key codes to virtual-key codes, testing the contiguous ranges first and then
 * single keys in a switch.
 */
#include "ui/KeyCodes.h"

#include <wx/defs.h>

unsigned VirtualKeyFromWx(int keyCode)
{
    if (keyCode >= 'a' && keyCode <= 'z')
        return static_cast<unsigned>(keyCode - 'a' + 'A');
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return static_cast<unsigned>(keyCode);
    // Both sets of function keys are numbered without gaps, so the offset carries over: WXK_F5
    // gives 112 + 4 = 116.
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24)
        return VK_F1 + static_cast<unsigned>(keyCode - WXK_F1);
    switch (keyCode) {
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    // Both Enter keys give the same code, so handlers cannot tell them apart.
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_SHIFT: return VK_SHIFT;
    case WXK_CONTROL: return VK_CONTROL;
    case WXK_ALT: return VK_MENU;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_SPACE: return VK_SPACE;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    case WXK_END: return VK_END;
    case WXK_HOME: return VK_HOME;
    case WXK_LEFT: return VK_LEFT;
    case WXK_UP: return VK_UP;
    case WXK_RIGHT: return VK_RIGHT;
    case WXK_DOWN: return VK_DOWN;
    case WXK_INSERT: return VK_INSERT;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return VK_DELETE;
    default: return 0;
    }
}
