#pragma once

// The nine numbered hotspot kinds. Each keeps one counter for the whole
// process: a new, read or pasted hotspot takes the counter plus one, and the
// counters restart from 0 only when a project is opened (the reset functions
// below), so numbers given are not reused while the program runs.
enum class EHotspotKind {
    SceneImage,
    SceneSound,
    SceneTour,
    SceneUrl,
    MapImage,
    MapSound,
    MapTour,
    MapUrl,
    Compass,
};

// Raises the kind's counter by one and answers the new value.
int NextHotspotNumber(EHotspotKind kind);
// The string id of the kind's name, which its number follows.
int HotspotNameStringId(EHotspotKind kind);

void ResetSceneImageHotspotNumbering();
void ResetSceneUrlHotspotNumbering();
void ResetSceneSoundHotspotNumbering();
void ResetSceneTourHotspotNumbering();
void ResetMapImageHotspotNumbering();
void ResetMapUrlHotspotNumbering();
void ResetMapSoundHotspotNumbering();
void ResetMapTourHotspotNumbering();
void ResetCompassHotspotNumbering();
