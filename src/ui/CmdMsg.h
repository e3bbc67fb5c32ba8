#pragma once

class CCmdUI;

// Codes of a command message. A menu item, a tool-bar button and a push
// button's click are all plain commands (CN_COMMAND, which is BN_CLICKED);
// controls add their notifications. CN_UPDATE_COMMAND_UI asks an update
// handler to set a command's enabled and checked state.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

constexpr int BN_CLICKED = CN_COMMAND;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int EN_CHANGE = 0x300;
constexpr int EN_SETFOCUS = 0x100;
constexpr int EN_KILLFOCUS = 0x200;
constexpr int EN_RETURN = 0x301; // Enter in an edit, for edits that take it
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 6;
constexpr int CBN_SELCHANGE = 1 + 0x1000;
constexpr int CBN_SETFOCUS = 3 + 0x1000;
constexpr int CBN_KILLFOCUS = 4 + 0x1000;
constexpr int LVN_ITEMCHANGED = -101;
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_RCLICK = -5;
constexpr int TCN_SELCHANGE = -551;
constexpr int TVN_SELCHANGED = -402;

// Item states of list views, as LVN_ITEMCHANGED reports them.
constexpr unsigned LVIS_FOCUSED = 0x0001;
constexpr unsigned LVIS_SELECTED = 0x0002;
constexpr unsigned LVIF_STATE = 0x0008;

// Details of a control notification: the item it is about and, for
// LVN_ITEMCHANGED, which state changed from what to what.
struct CNotifyInfo {
    int item = -1;
    unsigned changed = 0; // LVIF_STATE when the state changed
    unsigned oldState = 0;
    unsigned newState = 0;
};

// One message on its way along a command route.
struct CCmdMsg {
    int id = 0;
    int code = CN_COMMAND;
    CCmdUI* update = nullptr; // set for CN_UPDATE_COMMAND_UI
    const CNotifyInfo* notify = nullptr;
    bool probe = false; // only ask whether a handler exists; run nothing
};
