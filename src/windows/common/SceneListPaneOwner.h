#pragma once

#include "base/CString.h"

// The page that holds a scene list pane, as the pane tells it of the scene
// chosen in its list. The scene view, hotspot and tour-path pages implement
// it (the tour-path page keeps nothing of a scene it leaves).
class CSceneListPaneOwner {
public:
    virtual ~CSceneListPaneOwner() = default;

    // The scene shown so far is left for the one chosen next: its edits are
    // to be written into its record. Not called while the pane is out of
    // step with the project, as the scene may have been deleted since.
    virtual void LeaveScene() = 0;
    // The scene of the selected row, by image path, is to be shown.
    virtual void ShowScene(const CString& imagePath) = 0;
};
