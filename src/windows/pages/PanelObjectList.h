#pragma once

#include "editing/ObjectNameList.h"
#include "windows/inspector/PropertyPanel.h"

// The object selector of a page's property inspector, as the page's select
// tool fills it.
class CPanelObjectList : public CObjectNameList {
public:
    // The panel outlives the list.
    explicit CPanelObjectList(CPropertyPanel& panel) : m_panel(panel) {}

    void ClearObjectList() override { m_panel.ClearObjectList(); }
    void AddObjectName(const CString& name) override { m_panel.AddObjectName(name); }
    void SelectObjectName(const CString& name) override { m_panel.SelectObjectName(name); }

private:
    CPropertyPanel& m_panel;
};
