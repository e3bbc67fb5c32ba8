#pragma once

#include "base/CString.h"
#include "services/PathUtilities.h"
#include "tourobjects/Hotspot.h"
#include "xml/SchemaClasses.h"

// The kind elements that scene and map hotspots share: a Hotspot child
// filled by CHotspot::SaveXml, then the kind's own children. File paths are
// written relative to the project file's folder.

// ImageHotspot of a scene (CSceneImageHotspotType) or of the map
// (CMapImageHotspotType): Hotspot, Image.
template <class ImageHotspotType>
ImageHotspotType ImageHotspotXml(const CHotspot& hotspot, const CString& linkedScene, const CString& projectPath);
// SoundHotspot: Hotspot, SoundFile.
CSoundHotspotType SoundHotspotXml(const CHotspot& hotspot, const CString& soundFile, const CString& projectPath);
// TourHotspot: Hotspot, TourPath (the name as it is).
CTourHotspotType TourHotspotXml(const CHotspot& hotspot, const CString& tourPath, const CString& projectPath);
// UrlHotspot: Hotspot, Href (as it is), Target.
CUrlHotspotType UrlHotspotXml(const CHotspot& hotspot, const CString& href, int target, const CString& projectPath);

// The Hotspot child of a kind element.
CHotspotType HotspotChildXml(const CHotspot& hotspot, const CString& projectPath);

template <class ImageHotspotType>
ImageHotspotType ImageHotspotXml(const CHotspot& hotspot, const CString& linkedScene, const CString& projectPath)
{
    ImageHotspotType element;
    CHotspotType common = HotspotChildXml(hotspot, projectPath);
    element.AddHotspot(common);
    element.AddImage(CSchemaString(MakeRelativePath(projectPath, linkedScene)));
    return element;
}
