#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The publish page (template 206); empty until its controls are built.
class CPublishPage : public CDocumentPage {
public:
    explicit CPublishPage(CDocumentContext& context) : CDocumentPage(IDD_PUBLISH_PAGE, context) {}
};
