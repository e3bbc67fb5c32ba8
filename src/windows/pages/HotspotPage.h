#pragma once

#include "base/CString.h"
#include "editing/LinkMapPlacement.h"
#include "tourobjects/LinkMapNode.h"
#include "windows/pages/DocumentPage.h"
#include "windows/shell/ShellResourceIds.h"

// The scene hotspot page with the link map (template 200). Scenes go by the
// image path of their picture.
class CHotspotPage : public CDocumentPage {
public:
    explicit CHotspotPage(CDocumentContext& context);
    ~CHotspotPage() override;

    // Puts a node for the scene of that picture on top of the link map, at
    // the next placement point. The scene list page calls it for every
    // picture it imports.
    void AddLinkMapNode(const CString& imagePath);
    // When the page shows the scene of that picture, it lets go of the
    // scene's hotspots and shows no scene, as before a project is opened:
    // the scene is about to be destroyed.
    void ReleaseScene(const CString& imagePath);

    // The image path of the scene shown; the one-character text of byte
    // 0xFF when none is.
    const CString& GetShownScene() const { return m_shownScene; }

private:
    int LinkMapWidth() const;

    CLinkMapNode m_nodePrototype;
    CLinkMapPlacement m_nodePlacement;
    CString m_shownScene;
};
