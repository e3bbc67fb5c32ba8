#pragma once

#include "base/CString.h"
#include "xml/SchemaClasses.h"

class CDrawing;
class CWindowElement;
struct CFileNotices;

// The Skin element of a project file (keepLinks) or a skin file: the
// window's entry, then one entry per element of the skin drawing, each
// written by the element itself with `filePath`. Then every image the skin
// names is copied into the folder named after the file and stored as
// "./<title>/<name>"; without keepLinks the buttons' tour paths become the
// slide-show path, their linked scenes and every action's target empty.
// Images that could not be copied are noted in `notices`.
CSkinType BuildSkinPart(const CString& filePath, const CWindowElement& window, const CDrawing& skinDrawing,
                        bool keepLinks, CFileNotices& notices);
