/*
 * Holds four independent registrations in file-local pointers, each written by one setter and read
 * by one getter. A setter simply replaces the pointer, so whoever registers an object must
 * withdraw it before that object is destroyed.
 */
#include "tourobjects/TourObjectServices.h"

namespace {

CTourPathEditor* g_tourPathEditor = nullptr;
CHotspotEditor* g_hotspotEditor = nullptr;
CPropertyPanelInterface* g_mapPanel = nullptr;
CPropertyPanelInterface* g_hotspotPanel = nullptr;

} // namespace

void SetTourPathEditor(CTourPathEditor* editor)
{
    // Passing null withdraws the registration.
    g_tourPathEditor = editor;
}
CTourPathEditor* GetTourPathEditor()
{
    return g_tourPathEditor;
}

void SetHotspotEditor(CHotspotEditor* editor)
{
    g_hotspotEditor = editor;
}
CHotspotEditor* GetHotspotEditor()
{
    return g_hotspotEditor;
}

void SetMapPropertyPanel(CPropertyPanelInterface* panel)
{
    g_mapPanel = panel;
}
CPropertyPanelInterface* GetMapPropertyPanel()
{
    return g_mapPanel;
}
void SetHotspotPropertyPanel(CPropertyPanelInterface* panel)
{
    g_hotspotPanel = panel;
}
CPropertyPanelInterface* GetHotspotPropertyPanel()
{
    return g_hotspotPanel;
}
