#pragma once

#include "base/Size.h"
#include "xml/ProjectionKind.h"

// The ranges of the scene view page's pan, tilt and field-of-view sliders,
// in whole degrees. A cylindrical picture limits the tilt to what its height
// covers, atan(H x pi / W), and the field of view to what the view then
// shows across its width. A cylindrical scene whose picture has no size (a
// missing or undecodable file) or a view without one has the spherical
// ranges: the limits would divide 0 by 0.
struct CSceneViewBounds {
    int panMin = -180;
    int panMax = 180;
    int tiltMin = -90;
    int tiltMax = 90;
    int fovMin = 30;
    int fovMax = 150;

    bool operator==(const CSceneViewBounds&) const = default;
};

// `picture` is the scene picture's pixel size; `view` is the size of the
// viewer the tour shows it in (the skin's viewer element, else the page's).
CSceneViewBounds SceneViewBounds(EProjectionKind kind, CSize picture, CSize view);
