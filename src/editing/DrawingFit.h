#pragma once

#include "surface/GeometryTracker.h"

#include <memory>
#include <vector>

class CDrawing;

// Which drawing a design view has shrunk to fit, and by how much, so that
// each shrink is undone exactly once: shrinking the drawing already shrunk
// by the same factor does nothing (by another, it is grown back first),
// growing back uses the factor it was shrunk by, and a drawing not shrunk
// is never grown. Growing back gives every object that was not changed
// while shrunk its exact earlier bounds, and grows the others (moved,
// resized, added) by the inverse factor; so editing one object in the
// shrunk view moves no other by the pixels that truncation took. The
// drawings are the project's; none is owned.
class CDrawingFit {
public:
    CDrawingFit();
    ~CDrawingFit();
    CDrawingFit(const CDrawingFit&) = delete;
    CDrawingFit& operator=(const CDrawingFit&) = delete;

    // Shrinks the drawing by `scale` (below 1) unless it is shrunk by that
    // already; whatever is still shrunk is grown back first. A scale of
    // 1 or more, or no drawing, shrinks nothing.
    void Shrink(CDrawing* drawing, float scale);
    // Grows the drawing back when it is the one shrunk.
    void Restore(const CDrawing* drawing);
    // Grows back whatever drawing is shrunk.
    void RestoreAny();

    bool IsShrunk(const CDrawing* drawing) const { return drawing && drawing == m_drawing; }
    float GetScale() const { return m_scale; }

private:
    // An object's bounds before the shrink and just after it.
    struct CShrunkObject {
        std::unique_ptr<CGeometryTracker> before;
        std::unique_ptr<CGeometryTracker> after;
    };

    CDrawing* m_drawing = nullptr;
    float m_scale = 1.0f;
    std::vector<CShrunkObject> m_objects;
};
