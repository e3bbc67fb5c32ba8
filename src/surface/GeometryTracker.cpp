/*
 * Copies a drawable's bounds into its own box, then compares them or writes them back. The
 * reference is resolved anew on each call, so a destroyed drawable is not touched.
 */
#include "surface/GeometryTracker.h"

CGeometryTracker::CGeometryTracker(CDrawObject& tracked) : m_tracked(&tracked)
{
    SetX(tracked.GetX());
    SetY(tracked.GetY());
    SetWidth(tracked.GetWidth());
    SetHeight(tracked.GetHeight());
}

bool CGeometryTracker::Differs() const
{
    const CDrawObject* tracked = m_tracked.Get();
    if (!tracked) {
        return true;
    }
    return tracked->GetX() != GetX() || tracked->GetY() != GetY() || tracked->GetWidth() != GetWidth() ||
           tracked->GetHeight() != GetHeight();
}

void CGeometryTracker::Restore() const
{
    CDrawObject* tracked = m_tracked.Get();
    if (!tracked) {
        return;
    }
    // Calls the setters directly, without testing the lock here.
    tracked->SetX(GetX());
    tracked->SetY(GetY());
    tracked->SetWidth(GetWidth());
    tracked->SetHeight(GetHeight());
}
