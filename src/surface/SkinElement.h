#pragma once

#include "surface/DrawObject.h"

// The base of every skin element, with the drawable defaults.
class CSkinElement : public CDrawObject {
protected:
    CSkinElement() = default;
    CSkinElement(const CSkinElement& other) = default;
};
