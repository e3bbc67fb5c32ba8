#pragma once

#include "xml/DomNode.h"

#include <string>

// The children of a DOM element in document order, one line for a test to
// compare: "Name=text" for an element holding only text, "Name{...}" for one
// holding elements, "Name" when empty; other nodes as "#text", "#comment".
std::string DomOutline(const CDomNode& element);
