#pragma once

#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/ListboxElement.h"
#include "skin/MapElement.h"
#include "skin/SceneDescriptionElement.h"
#include "skin/StatusbarElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"

class CWindowElement;
struct CSkinTool;

// One element of every placeable kind, which the skin page's place tool
// clones; none of them is ever in a drawing. The button set prototype
// keeps the kind last chosen.
class CSkinPrototypes {
public:
    // The elements cloned from now on belong to the skin of that window.
    void Bind(const CWindowElement& window);

    // The prototype that the tool places; for a button kind the button
    // prototype, which takes that kind and so its next number even when
    // nothing is placed. Null for the select tool.
    CDrawObject* ForTool(const CSkinTool& tool);
    CButtonSetElement& GetButtonSet() { return m_buttonSet; }

private:
    CImageSetElement m_imageSet;
    CViewerElement m_viewer;
    CMapElement m_map;
    CListboxElement m_listbox;
    CComboboxElement m_combobox;
    CButtonSetElement m_buttonSet;
    CThumbnailElement m_thumbnail;
    CAgentInfoElement m_agentInfo;
    CTextLinkSetElement m_textLinkSet;
    CSceneDescriptionElement m_sceneDescription;
    CStatusbarElement m_statusbar;
    CLabelSetElement m_labelSet;
};
