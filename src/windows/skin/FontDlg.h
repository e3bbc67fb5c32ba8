#pragma once

#include "props/FontSpec.h"
#include "ui/FontDialog.h"

class CWnd;

// The font dialog of the property grid's font rows: the system's font
// chooser for face, style and size only (no effects, colour or script),
// started from a font description and giving a new one.
class CFontDlg : public CFontDialog {
public:
    explicit CFontDlg(const CFontSpec& font, CWnd* parent = nullptr);

    // The chosen face, size, bold and italic; no underline.
    CFontSpec GetFontSpec() const { return SpecOf(GetChoice()); }

    static CFontChoice ChoiceOf(const CFontSpec& font);
    static CFontSpec SpecOf(const CFontChoice& choice);
};
