/*
 * Supplies the null answers for kinds without copying or prototypes, where CDrawObject is
 * complete.
 */
#include "surface/DesignElement.h"

#include "surface/DrawObject.h"

std::unique_ptr<CDrawObject> CDesignElement::Duplicate(int x, int y) const
{
    return nullptr;
}

std::unique_ptr<CDrawObject> CDesignElement::CreateAt(int x, int y) const
{
    return nullptr;
}
