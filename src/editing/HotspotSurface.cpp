/*
 * Ties each insert command of the hotspot page to the cursor shown for its tool; the list's order
 * is the order of testing.
 */
#include "editing/HotspotSurface.h"

#include "services/CommandIds.h"
#include "surface/CursorIds.h"

CHotspotSurface::CHotspotSurface(const CCommandChecks& checks)
    : CPlacingSurface(checks, {{ID_INSERT_SCENE_TOUR_HOTSPOT, IDCUR_PLACE_TOUR_HOTSPOT},
                               {ID_INSERT_SCENE_SOUND_HOTSPOT, IDCUR_PLACE_SOUND_HOTSPOT},
                               {ID_INSERT_SCENE_URL_HOTSPOT, IDCUR_PLACE_URL_HOTSPOT},
                               {ID_INSERT_SCENE_IMAGE_HOTSPOT, IDCUR_PLACE_IMAGE_HOTSPOT}})
{
}
