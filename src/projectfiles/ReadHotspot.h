#pragma once

#include "base/CString.h"
#include "projectfiles/StoredPath.h"

#include <memory>

class CHotspot;
class CTourProject;

// A new hotspot of the kind as the project reader makes it, of the project
// `owner` it will join: numbered first, so that the values read stay, then
// its common Hotspot part read from the kind's element.
template <class Kind, class KindElement>
std::unique_ptr<Kind> ReadHotspot(const KindElement& element, const CString& projectPath, const CTourProject& owner)
{
    auto hotspot = std::make_unique<Kind>();
    hotspot->SetProject(&owner);
    hotspot->AssignNumber();
    hotspot->LoadXml(element.GetHotspot(), projectPath);
    return hotspot;
}

// The hotspot of a scene's or the map's hotspot entry: each of the kinds
// image, sound, URL and tour that the entry holds is made, in that order,
// and the one made last is kept (null when it holds none of them). The
// image and sound paths are made absolute against the project file.
template <class Image, class Sound, class Url, class Tour, class Entry>
std::unique_ptr<CHotspot> ReadHotspotEntry(const Entry& entry, const CString& projectPath, const CTourProject& owner)
{
    std::unique_ptr<CHotspot> kept;
    if (entry.GetImageHotspotCount() > 0) {
        auto element = entry.GetImageHotspot();
        auto hotspot = ReadHotspot<Image>(element, projectPath, owner);
        hotspot->SetImage(AbsoluteValue(projectPath, element.GetImage()));
        kept = std::move(hotspot);
    }
    if (entry.GetSoundHotspotCount() > 0) {
        auto element = entry.GetSoundHotspot();
        auto hotspot = ReadHotspot<Sound>(element, projectPath, owner);
        hotspot->SetSoundFile(AbsoluteValue(projectPath, element.GetSoundFile()));
        kept = std::move(hotspot);
    }
    if (entry.GetUrlHotspotCount() > 0) {
        auto element = entry.GetUrlHotspot();
        auto hotspot = ReadHotspot<Url>(element, projectPath, owner);
        hotspot->SetHref(element.GetHref());
        hotspot->SetTarget(element.GetTarget());
        kept = std::move(hotspot);
    }
    if (entry.GetTourHotspotCount() > 0) {
        auto element = entry.GetTourHotspot();
        auto hotspot = ReadHotspot<Tour>(element, projectPath, owner);
        hotspot->SetTourPath(element.GetTourPath());
        kept = std::move(hotspot);
    }
    return kept;
}
