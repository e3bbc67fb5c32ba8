#pragma once

class CBitmapButton;
class CWnd;

// Makes control `id` of `parent` a browse button with the open-file
// pictures (up, down, focused, disabled) of the language library.
void SubclassOpenFileButton(CBitmapButton& button, int id, CWnd* parent);
