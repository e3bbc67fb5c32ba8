#pragma once

#include "base/Size.h"
#include "props/PlacementRows.h"
#include "surface/CanvasObject.h"

class CDesignView;
class CPropertyPanelInterface;
class CTourProject;

// The canvas object of the pages whose surface shows a picture as its
// background (the map page, the hotspot page): selected itself, it shows the
// picture's pixel size, read-only, on its page's own panel. Nothing is read
// back.
class CImageCanvasElement : public CCanvasObject {
public:
    // The page's panel, set once it exists; not owned.
    void SetPropertyPanel(CPropertyPanelInterface* panel) { m_panel = panel; }
    // The project whose scenes' sizes it knows; null (the default) knows
    // none. Not owned.
    void SetProject(const CTourProject* project) { m_project = project; }

    CString GetName() const override;
    // The size of the view's background picture: the project's size of the
    // scene with that path, else the picture file's (0 x 0 when it does not
    // load). Nothing without a panel.
    void FillProperties() override;

    // The picture's size as FillProperties shows it.
    CSize GetPictureSize() const;

private:
    CPropertyPanelInterface* m_panel = nullptr;
    const CTourProject* m_project = nullptr;
    CPlacementRows m_rows;
};
