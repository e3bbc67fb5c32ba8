#pragma once

#include "surface/SelectTool.h"

class CTourProject;

// The edit tool of the link map: the select tool's arranging, plus a tip
// with the scene's name over a node and, on a double click on a node, that
// scene opened on the hotspot page. The scenes are the project's.
class CLinkMapTool : public CSelectTool {
public:
    explicit CLinkMapTool(const CTourProject& project);
    ~CLinkMapTool() override;

    // The name of the scene under the pointer as a tip 20 pixels below it;
    // over empty space the tip goes and the surface repaints.
    void OnMouseMove(int x, int y) override;
    // The hotspot page's scene list selects the node's scene.
    void OnDoubleClickObject(int x, int y, CDrawObject* object) override;

private:
    const CTourProject& m_project;
};
