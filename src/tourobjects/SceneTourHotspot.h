#pragma once

#include "tourobjects/SceneHotspot.h"
#include "tourobjects/TourHotspotKind.h"

// A scene hotspot that plays a tour path when clicked.
class CSceneTourHotspot : public CTourHotspotKind<CSceneHotspot> {
public:
    CSceneTourHotspot() : CTourHotspotKind<CSceneHotspot>(EHotspotKind::SceneTour) {}

    bool Accept(CSkinElementVisitor& visitor) override;
    // The hint, else the tour path's name.
    CString GetHintText() const override;
    // TourHotspot: Hotspot, TourPath.
    CSceneHotspotElementType SaveSceneXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
