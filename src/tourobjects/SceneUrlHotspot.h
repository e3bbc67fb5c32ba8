#pragma once

#include "tourobjects/SceneHotspot.h"
#include "tourobjects/UrlHotspotKind.h"

// A scene hotspot that opens a web address when clicked.
class CSceneUrlHotspot : public CUrlHotspotKind<CSceneHotspot> {
public:
    CSceneUrlHotspot() : CUrlHotspotKind<CSceneHotspot>(EHotspotKind::SceneUrl) {}

    bool Accept(CSkinElementVisitor& visitor) override;
    // The hint, else the address.
    CString GetHintText() const override;
    // UrlHotspot: Hotspot, Href, Target.
    CSceneHotspotElementType SaveSceneXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
