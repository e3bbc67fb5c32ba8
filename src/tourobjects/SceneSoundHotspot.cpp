/*
 * Gives the sound hotspot its hint, its visitor call, its XML element and its copies, all working
 * on the sound path that the shared kind template holds.
 */
#include "tourobjects/SceneSoundHotspot.h"

#include "services/PathUtilities.h"
#include "surface/SkinElementVisitor.h"
#include "tourobjects/HotspotXml.h"

bool CSceneSoundHotspot::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitSceneSoundHotspot(*this);
}

CString CSceneSoundHotspot::GetHintText() const
{
    // With no hint and the sound file "sounds\wind.mp3", the answer is "wind.mp3"; a hint that is
    // set wins over it.
    return GetHint().IsEmpty() ? GetFileNamePart(m_soundFile) : GetHint();
}

CSceneHotspotElementType CSceneSoundHotspot::SaveSceneXml(const CString& projectPath) const
{
    CSoundHotspotType kind = SoundHotspotXml(*this, m_soundFile, projectPath);
    CSceneHotspotElementType element;
    element.AddSoundHotspot(kind);
    return element;
}

std::unique_ptr<CDrawObject> CSceneSoundHotspot::CreateAt(int x, int y) const
{
    return CreateOfKind<CSceneSoundHotspot>(x, y, kNewSize);
}

std::unique_ptr<CDrawObject> CSceneSoundHotspot::Duplicate(int x, int y) const
{
    return PasteCopy(*this, x, y);
}
