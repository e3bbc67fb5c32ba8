#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The scene view page (template 157); empty until its controls are built.
class CSceneViewPage : public CDocumentPage {
public:
    explicit CSceneViewPage(CDocumentContext& context) : CDocumentPage(IDD_SCENE_VIEW_PAGE, context) {}
};
