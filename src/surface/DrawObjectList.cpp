/*
 * Keeps the drawables in a vector of owning pointers and converts 1-based positions to indexes at
 * its edge. Position 0 means absent, which lets the reordering methods use Find's answer directly.
 * Reordering rotates the pointers in place, so no drawable is destroyed or changes address.
 */
#include "surface/DrawObjectList.h"

#include "surface/DrawObject.h"

#include <algorithm>

CDrawObjectList::CDrawObjectList() = default;

CDrawObjectList::~CDrawObjectList()
{
    // Last to first, each object out of the list before it is deleted, so a
    // destructor that looks at the list finds only live objects.
    while (!m_objects.empty()) {
        std::unique_ptr<CDrawObject> object = std::move(m_objects.back());
        m_objects.pop_back();
    }
}

void CDrawObjectList::InsertAt(int position, std::unique_ptr<CDrawObject> object)
{
    if (!object) {
        return;
    }
    // With three objects, position 0 gives index 0, and position 9 is clamped to 4, index 3, which
    // appends.
    int index = std::clamp(position, 1, GetCount() + 1) - 1;
    m_objects.insert(m_objects.begin() + index, std::move(object));
}

CDrawObject* CDrawObjectList::GetAt(int position) const
{
    if (position < 1 || position > GetCount()) {
        return nullptr;
    }
    return m_objects[position - 1].get();
}

void CDrawObjectList::RemoveAt(int position)
{
    if (position < 1 || position > GetCount()) {
        return;
    }
    // Held until the end of the method, so the object is destroyed only after the gap has closed.
    std::unique_ptr<CDrawObject> object = std::move(m_objects[position - 1]);
    m_objects.erase(m_objects.begin() + (position - 1));
}

int CDrawObjectList::Find(const CDrawObject* object) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_objects[i].get() == object) {
            return i + 1;
        }
    }
    return 0;
}

void CDrawObjectList::MoveToEnd(const CDrawObject* object)
{
    int position = Find(object);
    if (position == 0 || position == GetCount()) {
        return;
    }
    auto first = m_objects.begin() + (position - 1);
    // Moving B in A B C D gives A C D B; the others keep their relative order.
    std::rotate(first, first + 1, m_objects.end());
}

void CDrawObjectList::MoveToFront(const CDrawObject* object)
{
    int position = Find(object);
    // Covers both absent (0) and already first (1).
    if (position <= 1) {
        return;
    }
    auto last = m_objects.begin() + position;
    std::rotate(m_objects.begin(), last - 1, last);
}
