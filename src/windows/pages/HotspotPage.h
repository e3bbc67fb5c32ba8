#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The scene hotspot page with the link map (template 200); empty until its
// controls are built.
class CHotspotPage : public CDocumentPage {
public:
    explicit CHotspotPage(CDocumentContext& context) : CDocumentPage(IDD_HOTSPOT_PAGE, context) {}
};
