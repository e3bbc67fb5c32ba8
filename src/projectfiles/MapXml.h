#pragma once

#include "base/CString.h"
#include "xml/SchemaClasses.h"

#include <memory>
#include <vector>

class CDrawObject;
class CDrawing;
class CPictureShare;
class CTourProject;

// The Map element: MapHotspot with one entry per object of the map drawing
// (each from its own map save), then FilePath, the map picture relative to
// `projectPath`.
CMapType SaveMap(const CDrawing& map, const CString& mapImage, const CString& projectPath);

// The map objects of a Map element, before they join the project, and the
// map picture.
struct CStagedMap {
    std::vector<std::unique_ptr<CDrawObject>> objects;
    CString imagePath;
};

// Each entry's kinds present are made in the order image, sound, URL, tour,
// compass, each numbered before it reads its fields; the one made last is
// kept and reloads its pictures from `pictures`. The objects are of the
// project `owner` that they will join. Paths are made absolute against
// `projectPath`. A missing child throws the binding's exception.
CStagedMap LoadProjectMap(const CMapType& map, const CString& projectPath, const CTourProject& owner,
                          CPictureShare& pictures);

// The LinkMap element: one LinkMapNode per node of the link-map drawing,
// in drawing order.
CLinkMapType SaveLinkMap(const CDrawing& linkMap, const CString& projectPath);

// The nodes of a LinkMap element, 20 x 20 at their positions.
std::vector<std::unique_ptr<CDrawObject>> LoadProjectLinkMap(const CLinkMapType& linkMap, const CString& projectPath);
