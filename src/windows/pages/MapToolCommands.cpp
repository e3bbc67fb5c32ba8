/*
 * Ties the ids of the map's select and placing commands to the page methods that install the
 * tools, by handing a table of pairs to RegisterToolCommands.
 */
#include "windows/pages/MapToolCommands.h"

#include "editing/DocumentContext.h"
#include "services/CommandIds.h"
#include "windows/pages/MapPage.h"
#include "windows/pages/ToolCommandTable.h"

void RegisterMapToolCommands(CCommandMap& commands, std::function<CMapPage*()> page)
{
    // The page is passed on as a function, so no page has to exist yet at registration. The
    // closing lambda is the enabling test, HasMapImage, which asks the page's CMapPicture.
    RegisterToolCommands<CMapPage>(commands, page,
                                   {
                                       {ID_MAP_SELECT_TOOL, &CMapPage::OnSelectTool},
                                       {ID_MAP_INSERT_IMAGE_HOTSPOT, &CMapPage::PlaceImageHotspot},
                                       {ID_MAP_INSERT_URL_HOTSPOT, &CMapPage::PlaceUrlHotspot},
                                       {ID_MAP_INSERT_SOUND_HOTSPOT, &CMapPage::PlaceSoundHotspot},
                                       {ID_MAP_INSERT_TOUR_HOTSPOT, &CMapPage::PlaceTourHotspot},
                                       {ID_MAP_INSERT_COMPASS, &CMapPage::PlaceCompass},
                                   },
                                   [](CMapPage& target) { return target.HasMapImage(); });
}
