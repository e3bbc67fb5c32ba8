/*
 * Translates between mb:: box types and wxWidgets message dialogs. MessageBoxStyle builds the
 * flags before the dialog is shown, and MessageBoxResult turns its return code into an ID answer.
 * A result other than OK, Yes or No goes on to MessageBoxFallback, which derives the answer from
 * the button set alone.
 */
#include "ui/MessageBoxStyle.h"

#include "base/MessageBoxPresenter.h"

#include <wx/defs.h>

long MessageBoxStyle(unsigned type)
{
    long style = wxCENTRE;
    const unsigned buttons = type & mb::TYPEMASK;
    const unsigned defaultButton = type & mb::DEFMASK;
    // The default button counts by position, so the second one is Cancel in an OK/Cancel box but
    // No in a Yes/No box.
    switch (buttons) {
    case mb::OKCANCEL:
        style |= wxOK | wxCANCEL;
        if (defaultButton == mb::DEFBUTTON2)
            style |= wxCANCEL_DEFAULT;
        break;
    case mb::YESNO:
        style |= wxYES_NO;
        if (defaultButton == mb::DEFBUTTON2)
            style |= wxNO_DEFAULT;
        break;
    case mb::YESNOCANCEL:
        style |= wxYES_NO | wxCANCEL;
        if (defaultButton == mb::DEFBUTTON2)
            style |= wxNO_DEFAULT;
        if (defaultButton == mb::DEFBUTTON3)
            style |= wxCANCEL_DEFAULT;
        break;
    default: style |= wxOK; break;
    }
    switch (type & mb::ICONMASK) {
    case mb::ICONERROR: style |= wxICON_ERROR; break;
    case mb::ICONQUESTION: style |= wxICON_QUESTION; break;
    case mb::ICONWARNING: style |= wxICON_WARNING; break;
    case mb::ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: break; // the generic box shows its usual icon; it takes no "none"
    }
    return style;
}

int MessageBoxResult(unsigned type, int wxResult)
{
    switch (wxResult) {
    case wxID_OK: return IDOK;
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    // A wxID_CANCEL from a Yes/No box yields IDNO, and from an OK-only box IDOK, since neither has
    // a Cancel button to report.
    case wxID_CANCEL: return MessageBoxFallback(type);
    default: return MessageBoxFallback(type);
    }
}

int MessageBoxFallback(unsigned type)
{
    switch (type & mb::TYPEMASK) {
    case mb::OKCANCEL:
    case mb::YESNOCANCEL: return IDCANCEL;
    case mb::YESNO: return IDNO;
    default: return IDOK;
    }
}
