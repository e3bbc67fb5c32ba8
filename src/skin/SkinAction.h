#pragma once

#include "base/CString.h"
#include "xml/ActionKind.h"

class CTourProject;

// What a click on an image set or a text link does: four values that one
// link row and its sub-dialog edit together. Their meanings are fixed by
// that dialog and by the tour publisher.
struct CSkinAction {
    EActionKind kind = EActionKind::PanoramaScene;
    CString imagePath;
    CString href;
    int targetKind = 0;

    friend bool operator==(const CSkinAction&, const CSkinAction&) = default;
};

// What the action's link row shows (the reference text of the link), scenes
// named as the project names them.
CString ActionDisplayText(const CSkinAction& action, const CTourProject* project);
