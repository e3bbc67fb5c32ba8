#pragma once

#include "tourobjects/SceneHotspot.h"
#include "tourobjects/SoundHotspotKind.h"

// A scene hotspot that plays a sound when clicked.
class CSceneSoundHotspot : public CSoundHotspotKind<CSceneHotspot> {
public:
    CSceneSoundHotspot() : CSoundHotspotKind<CSceneHotspot>(EHotspotKind::SceneSound) {}

    bool Accept(CSkinElementVisitor& visitor) override;
    // The hint, else the sound file's name without its folder.
    CString GetHintText() const override;
    // SoundHotspot: Hotspot, SoundFile (relative).
    CSceneHotspotElementType SaveSceneXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
