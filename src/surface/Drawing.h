#pragma once

#include "surface/DrawObjectList.h"
#include "surface/DrawingIterator.h"
#include "surface/DrawingReverseIterator.h"

#include <memory>
#include <vector>

class CDrawObject;
class CGeometryTracker;

// The drawables of one editor canvas, in stacking order (the first is drawn
// first, the last on top), owned by the drawing. Zoom shrinks the drawing to
// fit a view and grows it back exactly through two bounds snapshots.
class CDrawing {
public:
    CDrawing();
    ~CDrawing();
    CDrawing(const CDrawing&) = delete;
    CDrawing& operator=(const CDrawing&) = delete;

    // Appends the object (it becomes the topmost) and answers it; a null
    // object is not added.
    CDrawObject* Add(std::unique_ptr<CDrawObject> object);
    CDrawingIterator CreateIterator() const { return CDrawingIterator(m_list); }
    CDrawingReverseIterator CreateReverseIterator() const { return CDrawingReverseIterator(m_list); }
    // To the top (last) or the bottom (first); nothing for an absent object.
    void BringToFront(const CDrawObject* object) { m_list.MoveToEnd(object); }
    void SendToBack(const CDrawObject* object) { m_list.MoveToFront(object); }
    // Removes and deletes the object when it is in the drawing.
    void Remove(const CDrawObject* object);
    void RemoveAll();

    int GetCount() const { return m_list.GetCount(); }
    // Null when the drawing is empty.
    CDrawObject* GetFirst() const { return m_list.GetAt(1); }
    // 0-based; null outside the drawing.
    CDrawObject* GetAt(int index) const { return m_list.GetAt(index + 1); }
    bool ContainsObject(const CDrawObject* object) const { return m_list.Find(object) != 0; }

    // Below 1: snapshot, scale every object, snapshot again. Above 1: scale
    // when anything changed since the second snapshot, else restore the
    // first one exactly. 1, zero, negative and non-finite factors change
    // nothing.
    void Zoom(float factor);
    // One object scaled as Zoom scales: x, y, width and height through its
    // setters, each times the factor truncated toward zero.
    static void ScaleObject(CDrawObject& object, float factor);

private:
    using Snapshot = std::vector<std::unique_ptr<CGeometryTracker>>;

    void ScaleAll(float factor);
    void TakeSnapshot(Snapshot& snapshot);
    bool ChangedSinceSnapshot() const;
    void RestoreSnapshot();

    CDrawObjectList m_list;
    // Declared after the list, so they go before the objects they track.
    Snapshot m_beforeShrink;
    Snapshot m_afterShrink;
};
