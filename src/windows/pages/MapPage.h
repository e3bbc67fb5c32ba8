#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The map page (template 194); empty until its controls are built.
class CMapPage : public CDocumentPage {
public:
    explicit CMapPage(CDocumentContext& context) : CDocumentPage(IDD_MAP_PAGE, context) {}
};
