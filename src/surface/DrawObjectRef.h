#pragma once

#include <memory>

class CDrawObject;

// A reference to a drawable that knows when the drawable is gone: selection
// copies, clipboards and trackers refer to objects that drawings own and
// delete, also through code that never tells them.
class CDrawObjectRef {
public:
    CDrawObjectRef() = default;
    explicit CDrawObjectRef(CDrawObject* object);

    // The object, or null once it has been destroyed.
    CDrawObject* Get() const { return m_life.expired() ? nullptr : m_object; }
    // The object as it was referred to, alive or not; only for comparing.
    const CDrawObject* Address() const { return m_object; }

private:
    CDrawObject* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};
