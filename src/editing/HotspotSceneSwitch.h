#pragma once

#include "base/CString.h"

class CDesignViewModel;
class CHotspotSceneWindows;
class CTourProject;

// Which scene the hotspot page shows, by the image path of its picture, and
// the steps of showing another: the scene is looked up before anything
// changes, a scene left is grown back to picture coordinates when it was
// shown fitted, and the design view's redraw, suspended meanwhile, is
// resumed on every way out.
class CHotspotSceneSwitch {
public:
    CHotspotSceneSwitch(CTourProject& project, CDesignViewModel& view, CHotspotSceneWindows& windows);

    // Shows the scene of that picture: its hotspots, its picture, its node
    // selected on the link map, the view laid out again. A path that no
    // scene has (the path of no scene among them) changes nothing. The scene
    // shown already is not reloaded, but its node is still selected. False
    // when no scene has the path.
    bool Select(const CString& imagePath);
    // The scene shown is being left: its hotspots go back to picture
    // coordinates.
    void Leave();
    // When the scene of that picture is shown, its hotspots go back to
    // picture coordinates and the page shows no scene (the scene is about to
    // be destroyed); for another path nothing changes.
    void Release(const CString& imagePath);
    // Shows no scene, whatever it showed (the project's scenes are about to
    // be replaced).
    void ReleaseAll();

    // The image path of the scene shown; kNoScenePath when none is.
    const CString& GetShownScene() const { return m_shown; }
    bool IsShowingScene() const;

private:
    CTourProject& m_project;
    CDesignViewModel& m_view;
    CHotspotSceneWindows& m_windows;
    CString m_shown;
};
