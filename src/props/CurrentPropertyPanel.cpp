/*
 * Holds a single pointer shared by the whole program; setting it replaces the earlier one without
 * deleting it.
 */
#include "props/CurrentPropertyPanel.h"

namespace {

CPropertyPanelInterface* g_panel = nullptr;

} // namespace

void SetCurrentPropertyPanel(CPropertyPanelInterface* panel)
{
    g_panel = panel;
}

CPropertyPanelInterface* GetCurrentPropertyPanel()
{
    return g_panel;
}
