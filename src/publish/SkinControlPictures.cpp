/*
 * Gathers what skin controls contribute to a publication. The visit methods append picture paths,
 * some with a default file name, to one list through Add, and keep the viewer rectangle and
 * thumbnail size apart from it. Nothing is filtered here: empty and repeated paths enter the list
 * as they are, in visiting order.
 */
#include "publish/SkinControlPictures.h"

#include "publish/HotspotOf.h"

#include <algorithm>
#include <limits>

void CSkinControlPictures::VisitWindow(CWindowControlType& window)
{
    Add(window.GetBackImage());
    Add(window.GetWaitingImagePath(), "waiting.gif");
    for (CScrollbarType bar : {window.GetHScrollbar(), window.GetVScrollbar()}) {
        Add(bar.GetBarImage());
        Add(bar.GetMDImage());
        Add(bar.GetMOImage());
    }
}

void CSkinControlPictures::VisitViewer(CViewerControlType& viewer)
{
    CLocationType position = viewer.GetPosition();
    CSizeType size = viewer.GetSize();
    // Any numbers a file holds: an edge past the int range stops at its end.
    const auto edge = [](int start, int length) {
        // Added as long long because an int sum could overflow, which is undefined: start
        // 2147483000 with length 1000 gives 2147484000, stored as 2147483647.
        const long long end = static_cast<long long>(start) + length;
        return static_cast<int>(
            std::clamp<long long>(end, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const int x = position.GetX();
    const int y = position.GetY();
    m_viewer = CRect(x, y, edge(x, size.GetWidth()), edge(y, size.GetHeight()));
    Add(viewer.GetMaskImage());
}

// The control itself is ignored; the pictures come from the project's map, so each visit appends
// the whole set again.
void CSkinControlPictures::VisitMap(CMapControlType&)
{
    CMapType map = m_root.GetMap();
    Add(map.GetFilePath());
    CMapHotspotType hotspots = map.GetMapHotspot();
    for (int h = 0; h < hotspots.GetMapHotspotElementCount(); ++h) {
        CMapHotspotElementType element = hotspots.GetMapHotspotElementAt(h);
        // The compass is looked at only when HotspotOf yields nothing; an element with neither
        // adds no picture.
        if (std::optional<CHotspotType> hotspot = HotspotOf(element)) {
            Add(hotspot->GetImage());
            Add(hotspot->GetMOImage());
            Add(hotspot->GetMDImage());
        } else if (element.GetCompassHotspotCount() > 0) {
            Add(element.GetCompassHotspot().GetCompassImage(), "compass.gif");
        }
    }
}

void CSkinControlPictures::VisitImageSet(CImageControlType& image)
{
    Add(image.GetImage());
}

void CSkinControlPictures::VisitCombobox(CComboboxControlType& combo)
{
    CButtonImageType button = combo.GetButtonImage();
    Add(button.GetImage());
    Add(button.GetMDImage());
    Add(button.GetMOImage());
}

void CSkinControlPictures::VisitButtonSet(CButtonControlType& button)
{
    Add(button.GetImage());
    Add(button.GetMOImage());
    Add(button.GetMDImage());
    // The help file is listed only for this action, after the button's three images, and it alone
    // has a default name here.
    if (button.GetButtonAction() == 14)
        Add(button.GetHelpFile(), "navigate_help.gif");
}

void CSkinControlPictures::VisitThumbnail(CThumbnailControlType& bar)
{
    // Assigned, not collected: a second thumbnail bar visited by the same object replaces the
    // first one's size.
    m_thumbnail = CSize(bar.GetElementWidth(), bar.GetElementHeight());
}

void CSkinControlPictures::VisitAgentInfo(CAgentInfoControlType& agent)
{
    Add(agent.GetAgentImage());
}
