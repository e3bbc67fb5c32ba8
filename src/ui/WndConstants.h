#pragma once

// Show commands of CWnd::ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Size types of CWnd::OnSize.
constexpr int SIZE_RESTORED = 0;
constexpr int SIZE_MINIMIZED = 1;
constexpr int SIZE_MAXIMIZED = 2;

// Mouse key flags of the mouse handlers.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

// Scroll bars of a window and scroll codes of OnHScroll/OnVScroll.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

// Check states of buttons.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// Styles of CWnd::CreateChild.
constexpr unsigned WS_VISIBLE = 0x1;
constexpr unsigned WS_BORDER = 0x2;
constexpr unsigned WS_VSCROLL = 0x4;
constexpr unsigned WS_HSCROLL = 0x8;
constexpr unsigned WS_DISABLED = 0x10;
// Styles of a top-level frame (CFrameWnd::Create): its caption, the system
// menu with the close box, a border the user can drag, the minimise and
// maximise boxes, and made maximised.
constexpr unsigned WS_CAPTION = 0x20;
constexpr unsigned WS_SYSMENU = 0x40;
constexpr unsigned WS_THICKFRAME = 0x80;
constexpr unsigned WS_MINIMIZEBOX = 0x100;
constexpr unsigned WS_MAXIMIZEBOX = 0x200;
constexpr unsigned WS_MAXIMIZE = 0x400;
constexpr unsigned WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
