#pragma once

#include "surface/DrawObjectList.h"

// Walks a drawing's objects from the first added (bottom) to the topmost.
// Must not outlive the drawing.
class CDrawingIterator {
public:
    explicit CDrawingIterator(const CDrawObjectList& list) : m_list(&list) {}

    void First() { m_index = 1; }
    void Next() { ++m_index; }
    bool IsDone() const { return m_index > m_list->GetCount(); }
    CDrawObject* CurrentItem() const { return m_list->GetAt(m_index); }

private:
    const CDrawObjectList* m_list;
    int m_index = 1;
};
