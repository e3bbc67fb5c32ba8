#pragma once

#include "base/CString.h"
#include "editing/SceneKindDefaults.h"

// What the scene list and scene view pages ask of the workspace's other
// pages when scenes come and go. Scenes are named by their image path. The
// workspace implements it; tests use a double.
class CScenePageServices {
public:
    virtual ~CScenePageServices() = default;

    // The hotspot page places a link-map node for a new scene.
    virtual void AddLinkMapNode(const CString& imagePath) = 0;
    // The hotspot page stops showing the scene (as when a project opens),
    // which is about to be destroyed with its hotspot drawing.
    virtual void ReleaseScene(const CString& imagePath) = 0;
    // Whether a keyframe of the author's tour paths shows the scene.
    virtual bool IsSceneUsed(const CString& imagePath) = 0;
    // Removes those keyframes; the tour-path page lets go of its selection.
    virtual void RemoveSceneFrames(const CString& imagePath) = 0;
    // The scene list panes of the scene view, tour-path and hotspot pages
    // are out of step with the project's scenes and follow them when their
    // page is entered next.
    virtual void MarkScenePanesStale() = 0;
    // Where the scene view page shows scenes.
    virtual CSceneViewGeometry GetSceneViewGeometry() = 0;
};
