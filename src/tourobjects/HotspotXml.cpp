/*
 * Builds the project file elements of the sound, tour and URL hotspots. Each function first has
 * HotspotChildXml fill the common Hotspot child through CHotspot::SaveXml, then appends what is
 * special to the kind.
 */
#include "tourobjects/HotspotXml.h"

CHotspotType HotspotChildXml(const CHotspot& hotspot, const CString& projectPath)
{
    CHotspotType common;
    hotspot.SaveXml(common, projectPath);
    return common;
}

CSoundHotspotType SoundHotspotXml(const CHotspot& hotspot, const CString& soundFile, const CString& projectPath)
{
    CSoundHotspotType element;
    CHotspotType common = HotspotChildXml(hotspot, projectPath);
    element.AddHotspot(common);
    element.AddSoundFile(CSchemaString(MakeRelativePath(projectPath, soundFile)));
    return element;
}

CTourHotspotType TourHotspotXml(const CHotspot& hotspot, const CString& tourPath, const CString& projectPath)
{
    CTourHotspotType element;
    CHotspotType common = HotspotChildXml(hotspot, projectPath);
    element.AddHotspot(common);
    // A tour path is stored by name, not as a file, so it is not made relative as the sound file
    // is.
    element.AddTourPath(CSchemaString(tourPath));
    return element;
}

CUrlHotspotType UrlHotspotXml(const CHotspot& hotspot, const CString& href, int target, const CString& projectPath)
{
    CUrlHotspotType element;
    CHotspotType common = HotspotChildXml(hotspot, projectPath);
    element.AddHotspot(common);
    element.AddHref(CSchemaString(href));
    // Written without a range check; AddTargetRow copes with a number outside its list.
    element.AddTarget(target);
    return element;
}
