#pragma once

class CWnd;

// Moves `window` (a child of `parent`) over the rectangle of the parent's
// control `controlId`, a placeholder, and shows it. False, and the window
// left where it is, when the parent has no such control.
bool PlaceOverControl(CWnd& window, const CWnd& parent, int controlId);
