/*
 * Pairs the address with the life token; a null object gets an empty token, which counts as
 * expired.
 */
#include "surface/DrawObjectRef.h"

#include "surface/DrawObject.h"

CDrawObjectRef::CDrawObjectRef(CDrawObject* object)
    : m_object(object),
      m_life(object ? object->GetLifeToken() : std::weak_ptr<const void>())
{
}
