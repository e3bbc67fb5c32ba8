#pragma once

#include "base/Size.h"
#include "xml/ProjectionKind.h"

class CSceneRecord;

// Where a scene is shown: the size of the viewer of the tour (the skin's
// viewer element, else the scene view page's viewer), which bounds a
// cylindrical scene's field of view, and the width of the scene view page's
// viewer, a flat scene's initial field of view in pixels.
struct CSceneViewGeometry {
    CSize view;
    int viewerWidth = 0;
};

// Gives the scene the kind and that kind's default view (degrees, or pixels
// for a flat picture of size `picture`):
//   spherical    pan -180/0/180  tilt -90/0/90    field of view 30/100/150
//   cylindrical  pan -180/0/180  tilt -T/0/T      field of view 30/min(100, F)/F
//   flat         pan 0/W/2/W     tilt 0/H/2/H     field of view 1/viewer width/10000
// with T and F the cylinder's limits of SceneViewBounds.
void ApplySceneKind(CSceneRecord& scene, EProjectionKind kind, CSize picture, const CSceneViewGeometry& geometry);
