/*
 * Binds the hotspot page's tool command ids to its member functions through the shared
 * RegisterToolCommands template. The page is passed as a callback, not a pointer, so registration
 * does not need a page to exist yet.
 */
#include "windows/pages/HotspotToolCommands.h"

#include "editing/DocumentContext.h"
#include "services/CommandIds.h"
#include "windows/pages/HotspotPage.h"
#include "windows/pages/ToolCommandTable.h"

void RegisterHotspotToolCommands(CCommandMap& commands, std::function<CHotspotPage*()> page)
{
    // The closing lambda answers true whatever the page's state, so it sets no condition of its
    // own.
    RegisterToolCommands<CHotspotPage>(commands, page,
                                       {
                                           {ID_HOTSPOT_SELECT_TOOL, &CHotspotPage::OnSelectTool},
                                           {ID_INSERT_SCENE_IMAGE_HOTSPOT, &CHotspotPage::PlaceImageHotspot},
                                           {ID_INSERT_SCENE_URL_HOTSPOT, &CHotspotPage::PlaceUrlHotspot},
                                           {ID_INSERT_SCENE_SOUND_HOTSPOT, &CHotspotPage::PlaceSoundHotspot},
                                           {ID_INSERT_SCENE_TOUR_HOTSPOT, &CHotspotPage::PlaceTourHotspot},
                                       },
                                       [](CHotspotPage&) { return true; });
}
