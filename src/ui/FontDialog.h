#pragma once

#include "base/CString.h"

class CWnd;

// What the font dialog chooses: face, style and size only.
struct CFontChoice {
    CString faceName;
    int pointSize10 = 100; // tenths of a point
    bool bold = false;
    bool italic = false;
};

// The system's font chooser for face, style and size (no effects, colour or script).
class CFontDialog {
public:
    explicit CFontDialog(const CFontChoice& initial, CWnd* parent = nullptr) : m_choice(initial), m_parent(parent) {}

    // IDOK when a font was chosen, IDCANCEL otherwise.
    int DoModal();
    const CFontChoice& GetChoice() const { return m_choice; }

private:
    CFontChoice m_choice;
    CWnd* m_parent;
};
