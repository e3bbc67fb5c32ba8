/*
 * Holds ready the elements that placing clones. Bind ties them to the window's skin and has to run
 * before cloning, since ForTool only picks a prototype and binds nothing.
 */
#include "editing/SkinPrototypes.h"

#include "editing/SkinTools.h"
#include "skin/SkinWindowBinding.h"

void CSkinPrototypes::Bind(const CWindowElement& window)
{
    // A new prototype member must be added here too, or Bind would leave it without the window.
    CDrawObject* all[] = {&m_imageSet,  &m_viewer,    &m_map,         &m_listbox,          &m_combobox,  &m_buttonSet,
                          &m_thumbnail, &m_agentInfo, &m_textLinkSet, &m_sceneDescription, &m_statusbar, &m_labelSet};
    for (CDrawObject* prototype : all)
        BindToSkinWindow(*prototype, window);
}

CDrawObject* CSkinPrototypes::ForTool(const CSkinTool& tool)
{
    switch (tool.place) {
    case ESkinPlace::Viewer: return &m_viewer;
    case ESkinPlace::Map: return &m_map;
    case ESkinPlace::ImageSet: return &m_imageSet;
    case ESkinPlace::Listbox: return &m_listbox;
    case ESkinPlace::Combobox: return &m_combobox;
    case ESkinPlace::Thumbnail: return &m_thumbnail;
    case ESkinPlace::AgentInfo: return &m_agentInfo;
    case ESkinPlace::TextLinkSet: return &m_textLinkSet;
    case ESkinPlace::SceneDescription: return &m_sceneDescription;
    case ESkinPlace::Statusbar: return &m_statusbar;
    case ESkinPlace::LabelSet: return &m_labelSet;
    // The kind is set before the pointer is returned, so the caller gets the one shared button
    // prototype already changed to this kind.
    case ESkinPlace::ButtonSet: m_buttonSet.SetKind(tool.buttonKind); return &m_buttonSet;
    case ESkinPlace::Select: return nullptr;
    }
    return nullptr;
}
