#pragma once

#include "base/CString.h"

#include <memory>

class CDC;
class CDrawObject;
class CResizeHandle;
class CSkinElementVisitor;

// The abstract box of everything placed on an editor canvas: bounds in
// canvas pixels (origin at the canvas window's top left), a locked flag and
// the table of the eight resize handles that CDrawObject fills. The
// operations here are those that surfaces, tools, lists, pages and files use
// on any drawable; the movement and drawing operations are left to
// CDrawObject.
class CDesignElement {
public:
    static constexpr int kHandleCount = 8;
    // Width and height below these are stored as these.
    static constexpr int kMinWidth = 0;
    static constexpr int kMinHeight = 0;

    CDesignElement() = default;
    virtual ~CDesignElement() = default;
    CDesignElement& operator=(const CDesignElement&) = delete;

    // Kinds reload their pictures from their stored paths.
    virtual void ReloadResources() {}
    // Calls the visitor's handler of the object's kind and answers it; kinds
    // without a handler answer false.
    virtual bool Accept(CSkinElementVisitor& visitor) { return false; }
    // Numbered kinds take the next value of their kind's counter.
    virtual void AssignNumber() {}
    virtual CString GetName() const { return {}; }
    // Kinds fill the property panel with their rows, and read them back.
    virtual void FillProperties() {}
    virtual void ApplyProperties() {}
    // Called for every selected object when a drag ends.
    virtual void OnMoved() = 0;

    virtual int GetX() const { return m_x; }
    virtual int GetY() const { return m_y; }
    virtual int GetWidth() const { return m_width; }
    virtual int GetHeight() const { return m_height; }
    virtual void SetX(int x) { m_x = x; }
    virtual void SetY(int y) { m_y = y; }
    virtual void SetWidth(int width) { m_width = width < kMinWidth ? kMinWidth : width; }
    virtual void SetHeight(int height) { m_height = height < kMinHeight ? kMinHeight : height; }

    virtual void DrawAll(CDC& dc) = 0;
    // Whether the point lies in the bounds; also moves the drag anchor.
    virtual bool HitTest(int px, int py) = 0;
    virtual void MoveBy(int dx, int dy) = 0;
    // A copy placed at (x, y), for kinds that can be pasted; none otherwise.
    virtual std::unique_ptr<CDrawObject> Duplicate(int x, int y) const;
    // A fresh object of the kind at (x, y) with its default size, for kinds
    // used as place-tool prototypes; none otherwise.
    virtual std::unique_ptr<CDrawObject> CreateAt(int x, int y) const;
    // The interactive change of the bounds, which a locked object refuses.
    virtual void SetBoundsChecked(int x, int y, int width, int height) = 0;

protected:
    // Copies the bounds and the lock, not the handle table (for the kinds'
    // Duplicate).
    CDesignElement(const CDesignElement& other)
        : m_x(other.m_x),
          m_y(other.m_y),
          m_width(other.m_width),
          m_height(other.m_height),
          m_locked(other.m_locked)
    {
    }

    // Filled by CDrawObject with its own handles, in handle order.
    CResizeHandle* m_handles[kHandleCount] = {};
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_locked = false;
};
