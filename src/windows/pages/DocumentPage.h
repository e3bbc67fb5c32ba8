#pragma once

#include "ui/Dialog.h"

class CDocumentContext;

// A work page of the workspace: a modeless child dialog on its template,
// made with the document context that it, its tools and dialogs use.
class CDocumentPage : public CDialog {
public:
    CDocumentContext& GetContext() const { return m_context; }

    // Enter and Escape never close a page.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    CDocumentPage(int templateId, CDocumentContext& context) : CDialog(templateId), m_context(context) {}

private:
    CDocumentContext& m_context;
};
