#pragma once

class CWnd;

// How a child of a page follows the main window's extra room: its right
// (bottom) edge grows by the extra width (height), or the whole window
// moves by it.
struct CExtraRoomRule {
    bool growAcross = false;
    bool growDown = false;
    bool moveAcross = false;
    bool moveDown = false;
};

// Moves `window` over the rectangle of the page's control `controlId` (a
// placeholder or the control itself), grown and moved by the extra room as
// `rule` says, and shows it; nothing without that control.
void PlaceInExtraRoom(CWnd& window, const CWnd& page, int controlId, CExtraRoomRule rule);
