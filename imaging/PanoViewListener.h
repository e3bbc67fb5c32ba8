#pragma once

// Told the view values whenever a renderer has drawn a new view: pan, tilt
// and fov in whole degrees (pixels for a flat picture).
class CPanoViewListener {
public:
    virtual ~CPanoViewListener() = default;
    virtual void OnViewChanged(int pan, int tilt, int fov) = 0;
};
