/*
 * Sets toolkit tips on controls and remembers each control with its text in m_tools, so that
 * Activate can put all tips on or take them off later.
 */
#include "ui/ToolTipCtrl.h"

#include "ui/ResourceSource.h"
#include "ui/Wnd.h"
#include "ui/WndRegistry.h"
#include "ui/WxText.h"

#include <wx/window.h>

bool CToolTipCtrl::Create(CWnd* parent)
{
    m_parent = parent;
    return parent && parent->HasWindow();
}

void CToolTipCtrl::Activate(bool active)
{
    m_active = active;
    for (const auto& [control, text] : m_tools)
        Apply(control, text);
}

bool CToolTipCtrl::AddTool(CWnd* control, const CString& text)
{
    if (!control || !control->HasWindow())
        return false;
    // The text is kept even while tips are off, so a later Activate(true) can show it.
    m_tools.emplace_back(control, text);
    Apply(control, text);
    return true;
}

bool CToolTipCtrl::AddTool(CWnd* control, int stringId)
{
    return AddTool(control, LoadUiString(stringId));
}

void CToolTipCtrl::Apply(CWnd* control, const CString& text) const
{
    // The list holds plain pointers that may outlive their controls, so the registry is asked
    // before the pointer is used.
    if (!CWndRegistry::Instance().IsWindow(control))
        return; // the control has gone since
    if (m_active && !text.IsEmpty()) {
        control->GetWx()->SetToolTip(ToWx(text));
    } else {
        control->GetWx()->UnsetToolTip();
    }
}
