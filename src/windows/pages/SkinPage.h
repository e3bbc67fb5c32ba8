#pragma once

#include "editing/DocumentContext.h"
#include "skin/WindowElement.h"
#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The skin page (template 132). It owns the skin's window element, the
// tour window whose size and look the skin has and through which the skin's
// elements reach the project; its canvas and tools are still to come.
class CSkinPage : public CDocumentPage {
public:
    explicit CSkinPage(CDocumentContext& context) : CDocumentPage(IDD_SKIN_PAGE, context)
    {
        m_window.SetProject(&context.GetProject());
    }

    CWindowElement& GetSkinWindowElement() { return m_window; }

private:
    CWindowElement m_window;
};
