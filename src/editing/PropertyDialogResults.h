#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "editing/ActionTargetChoice.h"

class CPropValue;
class CTourProject;

// The image area as a dialog row's value holds it: the picture's path (the
// value's text) and the rectangle's x, y, width, height and colour (its five
// numbers).
struct CImageArea {
    CString imagePath;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    COLORREF color = 0;

    friend bool operator==(const CImageArea&, const CImageArea&) = default;
};

// What the grid hands a sub-dialog from a dialog row's value, and how the
// dialog's result goes back into the value.

CImageArea ImageAreaOf(const CPropValue& value);
void ApplyImageArea(CPropValue& value, const CImageArea& area);

// The link: kind, scene (the value's link text), web address (its second
// text, the image path) and target.
CLinkTarget LinkTargetOf(const CPropValue& value);
// The link goes back, and the value's text becomes the link's reference
// text: the address for a web link, else the scene's name in the project
// (the unset-value text when either is empty).
void ApplyLinkTarget(CPropValue& value, const CLinkTarget& link, const CTourProject& project);

// A scene chosen by its key: the value's image path becomes the key and its
// text the scene's name. For a scene-or-none row a key that names no scene
// of the project clears the path, and the text becomes the unset-value text.
void ApplySceneChoice(CPropValue& value, const CString& key, bool orNone, const CTourProject& project);
