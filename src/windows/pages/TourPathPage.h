#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The tour-path page (template 170); empty until its controls are built.
class CTourPathPage : public CDocumentPage {
public:
    explicit CTourPathPage(CDocumentContext& context) : CDocumentPage(IDD_TOUR_PATH_PAGE, context) {}
};
