#pragma once

#include "xml/SchemaClasses.h"

#include <optional>

// The common part of the hotspot that a scene or map hotspot element holds,
// taken from the first kind present (tour, sound, image, web link); none for
// an element that holds none of the four (a compass).
template <typename Element>
std::optional<CHotspotType> HotspotOf(const Element& element)
{
    if (element.GetTourHotspotCount() > 0)
        return element.GetTourHotspot().GetHotspot();
    if (element.GetSoundHotspotCount() > 0)
        return element.GetSoundHotspot().GetHotspot();
    if (element.GetImageHotspotCount() > 0)
        return element.GetImageHotspot().GetHotspot();
    if (element.GetUrlHotspotCount() > 0)
        return element.GetUrlHotspot().GetHotspot();
    return std::nullopt;
}
