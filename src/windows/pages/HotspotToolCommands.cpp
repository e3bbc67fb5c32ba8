#include "windows/pages/HotspotToolCommands.h"

#include "editing/DocumentContext.h"
#include "services/CommandIds.h"
#include "windows/pages/HotspotPage.h"
#include "windows/pages/ToolCommandTable.h"

void RegisterHotspotToolCommands(CCommandMap& commands, std::function<CHotspotPage*()> page)
{
    using Command = CToolCommand<CHotspotPage>;
    constexpr auto kViewMode = Command::EKind::ViewMode;
    constexpr auto kTool = Command::EKind::Tool;
    RegisterToolCommands<CHotspotPage>(commands, page,
                                       {
                                           {ID_HOTSPOT_FIT_VIEW, kViewMode, &CHotspotPage::ApplyFitViewMode},
                                           {ID_HOTSPOT_ACTUAL_SIZE, kViewMode, &CHotspotPage::ApplyActualSizeMode},
                                           {ID_HOTSPOT_SELECT_TOOL, kTool, &CHotspotPage::OnSelectTool},
                                           {ID_INSERT_SCENE_IMAGE_HOTSPOT, kTool, &CHotspotPage::PlaceImageHotspot},
                                           {ID_INSERT_SCENE_URL_HOTSPOT, kTool, &CHotspotPage::PlaceUrlHotspot},
                                           {ID_INSERT_SCENE_SOUND_HOTSPOT, kTool, &CHotspotPage::PlaceSoundHotspot},
                                           {ID_INSERT_SCENE_TOUR_HOTSPOT, kTool, &CHotspotPage::PlaceTourHotspot},
                                       },
                                       [](CHotspotPage&) { return true; });
}
