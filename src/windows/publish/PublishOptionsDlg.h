#pragma once

#include "ui/Dialog.h"

class CDocumentContext;

// The pop-up window options of a publication (template 220): a preview of
// the tour window's frame, title and close button with their properties;
// OK writes them into the project's publish options, Cancel leaves them.
class CPublishOptionsDlg : public CDialog {
public:
    explicit CPublishOptionsDlg(CDocumentContext& context, CWnd* parent = nullptr);

private:
    CDocumentContext& m_context;
};
