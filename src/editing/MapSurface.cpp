/*
 * Ties each insert command of the map page to its tool's cursor, the compass last; the list's
 * order is the order in which the commands are tested.
 */
#include "editing/MapSurface.h"

#include "services/CommandIds.h"
#include "surface/CursorIds.h"

CMapSurface::CMapSurface(const CCommandChecks& checks)
    : CPlacingSurface(checks, {{ID_MAP_INSERT_TOUR_HOTSPOT, IDCUR_PLACE_TOUR_HOTSPOT},
                               {ID_MAP_INSERT_SOUND_HOTSPOT, IDCUR_PLACE_SOUND_HOTSPOT},
                               {ID_MAP_INSERT_URL_HOTSPOT, IDCUR_PLACE_URL_HOTSPOT},
                               {ID_MAP_INSERT_IMAGE_HOTSPOT, IDCUR_PLACE_IMAGE_HOTSPOT},
                               {ID_MAP_INSERT_COMPASS, IDCUR_PLACE_COMPASS}})
{
}
