#pragma once

#include "surface/DefaultVisitor.h"

// Among the scene hotspots true only for image hotspots, the kind that leads
// to another scene; true for every skin element.
class CLinkVisitor : public CDefaultVisitor {
public:
    bool VisitSceneUrlHotspot(CSceneUrlHotspot&) override { return false; }
    bool VisitSceneTourHotspot(CSceneTourHotspot&) override { return false; }
    bool VisitSceneSoundHotspot(CSceneSoundHotspot&) override { return false; }
};
