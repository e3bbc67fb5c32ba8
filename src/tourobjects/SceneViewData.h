#pragma once

#include "base/CString.h"
#include "services/NamedList.h"

#include <optional>

class CHotspotEditor;
class CPanoViewerInterface;
class CTourProject;

// The scene view data of the scene with that image path: the path, the
// projection kind, the view values truncated to whole numbers (initial pan,
// tilt and field of view, then maximum and minimum of each), the loading
// mode, and one point per hotspot in drawing order: the box's centre and the
// hotspot's hint text. The hotspot page's design view, when given, holds
// the hotspots in picture coordinates during the walk (it removes its fit
// scale and restores it after). None when no scene has the path.
std::optional<CNamedList> MakeSceneViewData(const CTourProject& project, const CString& imagePath,
                                            CHotspotEditor* hotspotPage);

// Hands that data to the viewer (LoadScene); nothing when no scene has the
// path. The application object's BuildSceneViewData calls it.
void BuildSceneViewData(const CTourProject& project, const CString& imagePath, CPanoViewerInterface& viewer,
                        CHotspotEditor* hotspotPage);
