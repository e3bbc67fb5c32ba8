#pragma once

class CDrawing;

// Which drawing a design view has shrunk to fit, and by how much, so that
// each shrink is undone exactly once: shrinking the drawing already shrunk
// by the same factor does nothing (by another, it is grown back first),
// growing back uses the factor it was shrunk by, and a drawing not shrunk
// is never grown.
// The drawings are the project's; none is owned.
class CDrawingFit {
public:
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
    CDrawing* m_drawing = nullptr;
    float m_scale = 1.0f;
};
