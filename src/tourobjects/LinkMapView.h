#pragma once

#include "surface/DesignView.h"

class CLinkMapNode;
class CTourProject;

// The view of the link map: the background, then, for the selected node,
// a line from it to every node of a scene that one of its scene's image
// hotspots leads to (red for the hotspot selected on the hotspot page), then
// the nodes, the selected one filled red. No grips, no dotted frames. The
// hotspots are those of the project's scenes.
class CLinkMapView : public CDesignView {
public:
    static constexpr COLORREF kLinkColor = 0x000000;
    static constexpr COLORREF kSelectedLinkColor = 0x0000FF; // red

    explicit CLinkMapView(const CTourProject& project);
    ~CLinkMapView() override;

    void Render(CDC& dc) override;
    void DrawLinks(CDC& dc);

private:
    // The first selected node; null when nothing (or no node) is selected.
    const CLinkMapNode* SelectedNode() const;

    const CTourProject& m_project;
};
