/*
 * Converts the tour map and the link map between drawings and their XML elements. Saving walks a
 * drawing in order and picks its objects by dynamic_cast, so objects of other classes are left
 * out. Loading builds new objects and hands their ownership to the caller, leaving it to put them
 * into a drawing. Paths go through RelativeValue on saving and AbsoluteValue on loading, both
 * against the project path.
 */
#include "projectfiles/MapXml.h"

#include "projectfiles/ReadHotspot.h"
#include "projectfiles/StoredPath.h"
#include "surface/Drawing.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/MapImageHotspot.h"
#include "tourobjects/MapSoundHotspot.h"
#include "tourobjects/MapTourHotspot.h"
#include "tourobjects/MapUrlHotspot.h"
#include "tourobjects/TourXml.h"

namespace {

// Throws when a child element is missing; the unique_ptr then frees the partly read compass.
std::unique_ptr<CCompassHotspot> ReadCompass(const CCompassHotspotType& element, const CString& projectPath,
                                             const CTourProject& owner)
{
    auto compass = std::make_unique<CCompassHotspot>();
    compass->SetProject(&owner);
    compass->AssignNumber();
    CSizeType size = element.GetSize();
    CLocationType position = element.GetPosition();
    compass->SetBounds(position.GetX(), position.GetY(), size.GetWidth(), size.GetHeight());
    compass->SetBorderColor(ColorOf(element.GetBorderColor()));
    compass->SetCompassImage(AbsoluteValue(projectPath, element.GetCompassImage()));
    compass->SetBrightness(element.GetBrightness());
    compass->SetLinkedPanorama(AbsoluteValue(projectPath, element.GetLinkedPanorama()));
    compass->SetInitialAngle(element.GetInitialAngle());
    return compass;
}

// The four hotspot kinds, then the compass: the one made last is kept.
std::unique_ptr<CHotspot> LoadMapObject(const CMapHotspotElementType& entry, const CString& projectPath,
                                        const CTourProject& owner)
{
    std::unique_ptr<CHotspot> kept =
        ReadHotspotEntry<CMapImageHotspot, CMapSoundHotspot, CMapUrlHotspot, CMapTourHotspot>(entry, projectPath,
                                                                                              owner);
    // A compass replaces whatever the entry gave before: with an image and a compass both present,
    // the image hotspot is made, then deleted by this assignment.
    if (entry.GetCompassHotspotCount() > 0)
        kept = ReadCompass(entry.GetCompassHotspot(), projectPath, owner);
    return kept;
}

} // namespace

CMapType SaveMap(const CDrawing& map, const CString& mapImage, const CString& projectPath)
{
    CMapType element;
    CMapHotspotType hotspots;
    for (int i = 0; i < map.GetCount(); ++i) {
        if (const auto* hotspot = dynamic_cast<const CHotspot*>(map.GetAt(i))) {
            // The virtual-style call lets the hotspot write its own entry, so this loop needs no
            // list of kinds.
            CMapHotspotElementType entry = hotspot->SaveMapXml(projectPath);
            hotspots.AddMapHotspotElement(entry);
        }
    }
    // Added even when the drawing holds no hotspots, because LoadProjectMap asks for this child
    // without checking that it is there.
    element.AddMapHotspot(hotspots);
    element.AddFilePath(RelativeValue(projectPath, mapImage));
    return element;
}

CStagedMap LoadProjectMap(const CMapType& map, const CString& projectPath, const CTourProject& owner,
                          CPictureShare& pictures)
{
    CStagedMap staged;
    // A named object keeps the element alive for the whole loop; a temporary inside the range
    // expression could be destroyed before the first pass.
    CMapHotspotType hotspots = map.GetMapHotspot();
    for (const CMapHotspotElementType& entry : hotspots.EachMapHotspotElement()) {
        std::unique_ptr<CHotspot> object = LoadMapObject(entry, projectPath, owner);
        // An entry with none of the known kinds gives null and is skipped, so the staged list
        // holds no null pointers.
        if (object) {
            object->ReloadResourcesFrom(pictures);
            staged.objects.push_back(std::move(object));
        }
    }
    staged.imagePath = AbsoluteValue(projectPath, map.GetFilePath());
    return staged;
}

CLinkMapType SaveLinkMap(const CDrawing& linkMap, const CString& projectPath)
{
    CLinkMapType element;
    for (int i = 0; i < linkMap.GetCount(); ++i) {
        const auto* node = dynamic_cast<const CLinkMapNode*>(linkMap.GetAt(i));
        // Skipping other objects here means the element can have fewer entries than the drawing
        // has objects.
        if (!node)
            continue;
        CLinkMapNodeType entry;
        entry.AddFileName(RelativeValue(projectPath, node->GetFileName()));
        CLocationType position = PositionElement(node->GetX(), node->GetY());
        entry.AddPosition(position);
        element.AddLinkMapNode(entry);
    }
    return element;
}

std::vector<std::unique_ptr<CDrawObject>> LoadProjectLinkMap(const CLinkMapType& linkMap, const CString& projectPath)
{
    std::vector<std::unique_ptr<CDrawObject>> nodes;
    for (const CLinkMapNodeType& entry : linkMap.EachLinkMapNode()) {
        auto node = std::make_unique<CLinkMapNode>();
        CLocationType position = entry.GetPosition();
        // The file stores only the position of a node, so the size comes from the class constant.
        // A change of kSize therefore also applies to projects saved earlier.
        node->SetBounds(position.GetX(), position.GetY(), CLinkMapNode::kSize, CLinkMapNode::kSize);
        node->SetFileName(AbsoluteValue(projectPath, entry.GetFileName()));
        nodes.push_back(std::move(node));
    }
    return nodes;
}
