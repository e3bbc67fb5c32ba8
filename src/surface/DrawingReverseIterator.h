#pragma once

#include "surface/DrawObjectList.h"

// Walks a drawing's objects from the topmost to the bottom one, the order of
// hit testing. Must not outlive the drawing.
class CDrawingReverseIterator {
public:
    explicit CDrawingReverseIterator(const CDrawObjectList& list) : m_list(&list) {}

    void First() { m_index = 1; }
    void Next() { ++m_index; }
    bool IsDone() const { return m_index > m_list->GetCount(); }
    CDrawObject* CurrentItem() const { return m_list->GetAt(m_list->GetCount() - m_index + 1); }

private:
    const CDrawObjectList* m_list;
    int m_index = 1;
};
