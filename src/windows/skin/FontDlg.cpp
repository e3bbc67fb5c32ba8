/*
 * Copies face, size, bold and italic between a font description and the chooser's choice, with the
 * size passed on unscaled.
 */
#include "windows/skin/FontDlg.h"

// ChoiceOf is static because it runs before the base class is constructed.
CFontDlg::CFontDlg(const CFontSpec& font, CWnd* parent) : CFontDialog(ChoiceOf(font), parent) {}

CFontChoice CFontDlg::ChoiceOf(const CFontSpec& font)
{
    CFontChoice choice;
    choice.faceName = font.GetFaceName();
    choice.pointSize10 = font.GetSize();
    choice.bold = font.IsBold();
    choice.italic = font.IsItalic();
    return choice;
}

CFontSpec CFontDlg::SpecOf(const CFontChoice& choice)
{
    CFontSpec font;
    font.SetFaceName(choice.faceName);
    font.SetSize(choice.pointSize10);
    font.SetBold(choice.bold);
    font.SetItalic(choice.italic);
    return font;
}
