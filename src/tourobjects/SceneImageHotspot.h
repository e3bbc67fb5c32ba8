#pragma once

#include "tourobjects/ImageHotspotKind.h"
#include "tourobjects/SceneHotspot.h"

// A scene hotspot that shows another scene when clicked.
class CSceneImageHotspot : public CImageHotspotKind<CSceneHotspot> {
public:
    CSceneImageHotspot() : CImageHotspotKind<CSceneHotspot>(EHotspotKind::SceneImage) {}

    bool Accept(CSkinElementVisitor& visitor) override;
    // The hint, else the linked scene's name (empty when it names no scene
    // of the project).
    CString GetHintText() const override;
    // ImageHotspot: Hotspot, Image (the linked scene, relative).
    CSceneHotspotElementType SaveSceneXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;

protected:
    // Also repaints the hotspot page's scene.
    void ApplyTypeProperties() override;
};
