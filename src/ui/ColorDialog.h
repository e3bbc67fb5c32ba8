#pragma once

#include "base/Color.h"

class CWnd;

// The system's colour chooser, opened on an initial colour.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, CWnd* parent = nullptr) : m_color(initial), m_parent(parent) {}

    // IDOK when a colour was chosen, IDCANCEL otherwise.
    int DoModal();
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
    CWnd* m_parent;
};
