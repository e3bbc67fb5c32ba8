#pragma once

#include "base/CString.h"

#include <functional>

class CDrawing;

// The map page's picture and what replacing it does to the map's objects:
// a new picture replaces the old one and removes every object of the map
// only once it is known to decode, so that a file that is no picture
// leaves the map as it was. The path is kept also when the picture does
// not load (a project opened with its map picture missing), so that saving
// keeps it. The drawing is the project's map drawing.
class CMapPicture {
public:
    explicit CMapPicture(CDrawing& map) : m_map(map) {}

    bool HasPicture() const { return !m_path.IsEmpty(); }
    const CString& GetPath() const { return m_path; }
    // Takes the path as it is, leaving the objects (the project reader has
    // made them).
    void SetPath(const CString& path) { m_path = path; }

    // The objects and the path go; `releasing` runs first, so that whatever
    // refers to the objects lets go of them.
    void Clear(const std::function<void()>& releasing);
    // When the picture at `path` decodes: as Clear, then the path is the
    // new one; true. Otherwise nothing changes; false.
    bool Replace(const CString& path, const std::function<void()>& releasing);

private:
    CDrawing& m_map;
    CString m_path;
};
