/*
 * Moves the hotspot page from scene to scene, driving the view model and the page's windows in a
 * fixed order. The path in m_shown tells whether there is a scene to leave and whether a requested
 * one needs loading. A change hands the scene's drawing and picture path to the model first and to
 * the windows after it; releasing hands both a state without drawing or picture.
 */
#include "editing/HotspotSceneSwitch.h"

#include "editing/DesignViewModel.h"
#include "editing/HotspotSceneWindows.h"
#include "editing/NoScene.h"
#include "tourproject/TourProject.h"

namespace {

// Drawing of the design view stops while the scene changes and resumes
// however the change ends.
class CRedrawSuspension {
public:
    explicit CRedrawSuspension(CHotspotSceneWindows& windows) : m_windows(windows) { m_windows.SetRedraw(false); }
    ~CRedrawSuspension() { m_windows.SetRedraw(true); }
    CRedrawSuspension(const CRedrawSuspension&) = delete;
    CRedrawSuspension& operator=(const CRedrawSuspension&) = delete;

private:
    CHotspotSceneWindows& m_windows;
};

} // namespace

CHotspotSceneSwitch::CHotspotSceneSwitch(CTourProject& project, CDesignViewModel& view, CHotspotSceneWindows& windows)
    : m_project(project),
      m_view(view),
      m_windows(windows),
      m_shown(kNoScenePath)
{
}

bool CHotspotSceneSwitch::IsShowingScene() const
{
    return m_shown != kNoScenePath;
}

bool CHotspotSceneSwitch::Select(const CString& imagePath)
{
    // Lives until the function returns, so redraw is resumed after the early return false as well
    // as after the last window call.
    CRedrawSuspension suspended(m_windows);
    if (imagePath != m_shown) {
        // Looked up first: a path that names no scene leaves the drawings as
        // they were.
        CSceneRecord* scene = m_project.FindSceneRecord(imagePath);
        if (!scene) {
            return false;
        }
        // Has to come before the path and the drawing change: IsShowingScene must still answer for
        // the old scene, and the view must still hold its hotspots.
        Leave();
        m_shown = imagePath;
        // Points into the scene record, so Release has to run before that record is destroyed.
        CDrawing* hotspots = &scene->hotspots;
        m_view.SetDrawing(hotspots);
        m_view.SetBackgroundPath(imagePath);
        m_windows.ShowDrawing(hotspots, imagePath);
    }
    m_windows.SelectLinkMapNode(imagePath);
    m_windows.Relayout();
    m_windows.SelectionReset();
    return true;
}

void CHotspotSceneSwitch::Leave()
{
    if (IsShowingScene()) {
        m_view.RemoveFitScale();
    }
}

void CHotspotSceneSwitch::Release(const CString& imagePath)
{
    if (IsShowingScene() && imagePath == m_shown) {
        ReleaseAll();
    }
}

void CHotspotSceneSwitch::ReleaseAll()
{
    CRedrawSuspension suspended(m_windows);
    m_shown = kNoScenePath;
    m_view.ReleaseDrawing();
    m_view.SetBackgroundPath(CString());
    m_windows.ShowDrawing(nullptr, CString());
}
