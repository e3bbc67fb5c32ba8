/*
 * Hands out uniquely numbered temporary elements from one shared fragment, which is made again
 * once its weak reference has expired.
 */
#include "xml/ScratchArea.h"

#include "xml/DomWeakNode.h"

#include <mutex>
#include <string>

namespace {

struct Area {
    std::mutex mutex;
    CDomWeakNode fragment; // weak: the area alone does not keep the document
    unsigned long long counter = 0;
};

Area& TheArea()
{
    static Area area;
    return area;
}

} // namespace

CDomNode CScratchArea::NewElement()
{
    Area& area = TheArea();
    std::lock_guard lock(area.mutex);
    CDomNode fragment = area.fragment.Lock();
    if (fragment.IsNull()) {
        fragment = CDomNode::NewDocument().CreateFragment();
        area.fragment = CDomWeakNode(fragment);
    }
    CDomNode element = fragment.AppendNewElement("tmp" + std::to_string(area.counter));
    // Advanced only after the append, so an exception there leaves the number unused.
    ++area.counter;
    return element;
}
