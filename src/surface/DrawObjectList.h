#pragma once

#include <memory>
#include <vector>

class CDrawObject;

// An owning, ordered list of drawables with 1-based positions; the last one
// is drawn on top. Removing an entry deletes its drawable, and so does
// destroying the list.
class CDrawObjectList {
public:
    CDrawObjectList();
    ~CDrawObjectList();
    CDrawObjectList(const CDrawObjectList&) = delete;
    CDrawObjectList& operator=(const CDrawObjectList&) = delete;

    // The object gets that position (count + 1 appends; positions beyond are
    // taken as that). A null object is not inserted.
    void InsertAt(int position, std::unique_ptr<CDrawObject> object);
    // Null for a position outside 1 .. count.
    CDrawObject* GetAt(int position) const;
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    // Deletes the object at the position and closes the gap; nothing for a
    // position outside 1 .. count.
    void RemoveAt(int position);
    // The position of the object, 0 when it is absent.
    int Find(const CDrawObject* object) const;
    // Moves the object to the last (first) position; nothing when it is
    // there already or absent.
    void MoveToEnd(const CDrawObject* object);
    void MoveToFront(const CDrawObject* object);

private:
    std::vector<std::unique_ptr<CDrawObject>> m_objects;
};
