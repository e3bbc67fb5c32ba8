#pragma once

#include "xml/DomNode.h"

// The process-wide scratch document of the binding. Every default-built
// object gets an element of its own there, "tmp" followed by a counter, as a
// child of one document fragment; adding the object to a parent, or saving a
// new tree, moves its content into elements with the schema's names. The
// document lives while anything refers to it and is made anew on the next use
// after that; the counter is never reset. A lock guards the area, because the
// publisher's worker thread builds objects while the user-interface thread
// may too.
class CScratchArea {
public:
    static CDomNode NewElement();
};
