/*
 * Defines the map area: a table of two colours for the property rows and the XML, and a drawing
 * that uses the same two members. Table edits and loads go through the setters, so Draw needs no
 * resource made again.
 */
#include "skin/MapElement.h"

#include "gdi/TextAlignFlags.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CMapElement>& CMapElement::Kind()
{
    using E = CMapElement;
    using C = CMapControlType;
    using F = CSkinFields<E>;
    static const auto backColor = F::Color(&E::GetBackColor, &E::SetBackColor, IDS_MAP_BACKCOLOR,
                                           IDS_MAP_BACKCOLOR_DESC, &C::AddBackColor, &C::GetBackColor);
    static const auto borderColor = F::Color(&E::GetBorderColor, &E::SetBorderColor, IDS_MAP_BORDERCOLOR,
                                             IDS_MAP_BORDERCOLOR_DESC, &C::AddBorderColor, &C::GetBorderColor);
    // The row order decides the slots, background 0 and border 1; the XML order is independent of
    // it.
    static const CSkinKind<E> kind{IDS_PROP_PLACEMENT_DESC,
                                   IDS_PROP_PLACEMENT_DESC,
                                   {{IDS_PROP_APPEARANCE, IDS_PROP_APPEARANCE_DESC, {backColor.row, borderColor.row}}},
                                   {borderColor.xml, backColor.xml}};
    return kind;
}

bool CMapElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitMap(*this);
}

CString CMapElement::GetName() const
{
    return LoadResString(IDS_MAP_NAME);
}

void CMapElement::Draw(CDC& dc)
{
    FrameBounds(dc, m_borderColor);
    FillInside(dc, m_backColor);
    // The element has no font or text colour of its own, hence kStyleColor and the null font.
    DrawText(dc, TA_CENTER, kStyleColor, GetName(), nullptr);
}
