#pragma once

#include "surface/DrawObject.h"
#include "surface/DrawObjectRef.h"

// A snapshot of one drawable's bounds, held in the tracker's own bounds, that
// can tell whether they changed and put them back. Never drawn or listed.
class CGeometryTracker : public CDrawObject {
public:
    // Takes the bounds from the object's getters through its own setters.
    explicit CGeometryTracker(CDrawObject& tracked);

    // The tracked object; null once it has been destroyed.
    CDrawObject* GetTracked() const { return m_tracked.Get(); }
    // Whether the object's x, y, width or height differs from the snapshot
    // (compared in that order); a destroyed object counts as changed.
    bool Differs() const;
    // Sets the object's x, y, width and height, in that order, through its
    // setters; nothing when it is gone.
    void Restore() const;

private:
    CDrawObjectRef m_tracked;
};
