/*
 * Keeps one running counter per hotspot kind in a process-wide array and maps each kind to the
 * string its name starts with. Numbers are handed out by NextHotspotNumber, and each reset
 * function restarts a single kind, so a full restart needs all of them called.
 */
#include "tourobjects/HotspotNumbering.h"

#include "tourobjects/TourStringIds.h"

#include <array>

namespace {

// Relies on Compass being the last enumerator: its value 8 gives 9 counters. A kind added after it
// would index past the array.
constexpr int kKindCount = static_cast<int>(EHotspotKind::Compass) + 1;

std::array<int, kKindCount> g_counters{};

int& CounterOf(EHotspotKind kind)
{
    return g_counters[static_cast<int>(kind)];
}

} // namespace

int NextHotspotNumber(EHotspotKind kind)
{
    // Raised before it is returned, so the first number after a reset is 1.
    return ++CounterOf(kind);
}

int HotspotNameStringId(EHotspotKind kind)
{
    switch (kind) {
    case EHotspotKind::SceneImage:
    case EHotspotKind::MapImage: return IDS_IMAGE_HOTSPOT_NAME;
    case EHotspotKind::SceneSound:
    case EHotspotKind::MapSound: return IDS_SOUND_HOTSPOT_NAME;
    case EHotspotKind::SceneTour:
    case EHotspotKind::MapTour: return IDS_TOUR_HOTSPOT_NAME;
    case EHotspotKind::SceneUrl:
    case EHotspotKind::MapUrl: return IDS_URL_HOTSPOT_NAME;
    case EHotspotKind::Compass: return IDS_COMPASS_NAME;
    }
    // Reached only by a value that is not one of the enumerators.
    return 0;
}

void ResetSceneImageHotspotNumbering()
{
    CounterOf(EHotspotKind::SceneImage) = 0;
}
void ResetSceneUrlHotspotNumbering()
{
    CounterOf(EHotspotKind::SceneUrl) = 0;
}
void ResetSceneSoundHotspotNumbering()
{
    CounterOf(EHotspotKind::SceneSound) = 0;
}
void ResetSceneTourHotspotNumbering()
{
    CounterOf(EHotspotKind::SceneTour) = 0;
}
void ResetMapImageHotspotNumbering()
{
    CounterOf(EHotspotKind::MapImage) = 0;
}
void ResetMapUrlHotspotNumbering()
{
    CounterOf(EHotspotKind::MapUrl) = 0;
}
void ResetMapSoundHotspotNumbering()
{
    CounterOf(EHotspotKind::MapSound) = 0;
}
void ResetMapTourHotspotNumbering()
{
    CounterOf(EHotspotKind::MapTour) = 0;
}
void ResetCompassHotspotNumbering()
{
    CounterOf(EHotspotKind::Compass) = 0;
}
