#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The preview page (template 208); empty until its browser is built.
class CPreviewPage : public CDocumentPage {
public:
    explicit CPreviewPage(CDocumentContext& context) : CDocumentPage(IDD_PREVIEW_PAGE, context) {}
};
