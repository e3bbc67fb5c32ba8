#pragma once

#include "ui/Dialog.h"
#include "ui/UiBitmap.h"

#include <wx/font.h>

// The about box (template 222): the program's picture with its version,
// closed, as cancelled, by any key or any mouse button pressed over it.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnPaint(CWindowPaint& paint) override;

private:
    CUiBitmap m_picture;
    wxFont m_font;
};
