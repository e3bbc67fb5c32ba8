/*
 * Manages a drawing's objects and scales them for zooming. Shrinking truncates coordinates, so
 * bounds are recorded before and after it; growing puts the first set back if the second still
 * matches, and otherwise multiplies.
 */
#include "surface/Drawing.h"

#include "surface/DrawObject.h"
#include "surface/GeometryTracker.h"

#include <cmath>
#include <limits>

namespace {

// value x factor in single precision, truncated toward zero and kept within
// the range of an int.
int Scaled(int value, float factor)
{
    // Clamping comes before the cast because converting an out-of-range float to int is undefined.
    // Truncation loses detail: 101 x 0.5 gives 50, and 50 x 2 gives only 100.
    float product = static_cast<float>(value) * factor;
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    if (product >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (product <= -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(product);
}

} // namespace

CDrawing::CDrawing() = default;

CDrawing::~CDrawing()
{
    m_beforeShrink.clear();
    m_afterShrink.clear();
}

CDrawObject* CDrawing::Add(std::unique_ptr<CDrawObject> object)
{
    // Taken before the move, which leaves the unique_ptr null.
    CDrawObject* added = object.get();
    m_list.InsertAt(m_list.GetCount() + 1, std::move(object));
    return added;
}

void CDrawing::Remove(const CDrawObject* object)
{
    if (int position = m_list.Find(object)) {
        m_list.RemoveAt(position);
    }
}

void CDrawing::RemoveAll()
{
    while (m_list.GetCount() > 0) {
        m_list.RemoveAt(1);
    }
}

// The factor is not compared with the one of the earlier shrink: an unchanged drawing returns to
// its recorded bounds whatever factor above 1 is given. Each shrink replaces both snapshots, so
// only the latest can be undone exactly.
void CDrawing::Zoom(float factor)
{
    if (!std::isfinite(factor) || factor <= 0.0f || factor == 1.0f) {
        return;
    }
    if (factor < 1.0f) {
        TakeSnapshot(m_beforeShrink);
        ScaleAll(factor);
        TakeSnapshot(m_afterShrink);
    } else if (ChangedSinceSnapshot()) {
        ScaleAll(factor);
    } else {
        RestoreSnapshot();
    }
}

void CDrawing::ScaleObject(CDrawObject& object, float factor)
{
    object.SetX(Scaled(object.GetX(), factor));
    object.SetY(Scaled(object.GetY(), factor));
    object.SetWidth(Scaled(object.GetWidth(), factor));
    object.SetHeight(Scaled(object.GetHeight(), factor));
}

void CDrawing::ScaleAll(float factor)
{
    for (CDrawingIterator it = CreateIterator(); !it.IsDone(); it.Next()) {
        ScaleObject(*it.CurrentItem(), factor);
    }
}

void CDrawing::TakeSnapshot(Snapshot& snapshot)
{
    snapshot.clear();
    for (CDrawingIterator it = CreateIterator(); !it.IsDone(); it.Next()) {
        snapshot.push_back(it.CurrentItem()->MakeTracker());
    }
}

// Trackers are matched by object, not by position, so restacking alone does not count as a change.
// The count test catches additions, and also a grow with objects present but no shrink before it.
bool CDrawing::ChangedSinceSnapshot() const
{
    if (static_cast<int>(m_afterShrink.size()) != GetCount()) {
        return true;
    }
    for (const auto& tracker : m_afterShrink) {
        const CDrawObject* tracked = tracker->GetTracked();
        if (!tracked || !ContainsObject(tracked) || tracker->Differs()) {
            return true;
        }
    }
    return false;
}

void CDrawing::RestoreSnapshot()
{
    for (const auto& tracker : m_beforeShrink) {
        tracker->Restore();
    }
}
