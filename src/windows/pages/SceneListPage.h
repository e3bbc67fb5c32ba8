#pragma once

#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The scene list page (template 290); empty until its controls are built.
class CSceneListPage : public CDocumentPage {
public:
    explicit CSceneListPage(CDocumentContext& context) : CDocumentPage(IDD_SCENE_LIST_PAGE, context) {}
};
