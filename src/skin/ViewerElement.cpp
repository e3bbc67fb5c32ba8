#include "skin/ViewerElement.h"

#include "gdi/TextAlignFlags.h"
#include "skin/PictureSize.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CViewerElement>& CViewerElement::Kind()
{
    using E = CViewerElement;
    using C = CViewerControlType;
    using F = CSkinFields<E>;
    static const auto backColor = F::Color(&E::GetBackColor, &E::SetBackColor, IDS_VIEWER_BACKCOLOR,
                                           IDS_VIEWER_BACKCOLOR_DESC, &C::AddBackColor, &C::GetBackColor);
    static const auto mask = F::File(&E::GetMaskImage, &E::SetMaskImage, IDS_VIEWER_MASK, IDS_VIEWER_MASK_DESC,
                                     kClearToUnset, CSkinPathRole::kPicture, &C::AddMaskImage, &C::GetMaskImage);
    static const CSkinKind<E> kind{IDS_PROP_PLACEMENT_DESC,
                                   IDS_PROP_PLACEMENT_DESC,
                                   {{IDS_PROP_APPEARANCE, IDS_PROP_APPEARANCE_DESC, {backColor.row, mask.row}}},
                                   {backColor.xml, mask.xml}};
    return kind;
}

void CViewerElement::ReloadResources()
{
    m_mask.LoadFromFile(m_maskImage);
}

bool CViewerElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitViewer(*this);
}

CString CViewerElement::GetName() const
{
    return LoadResString(IDS_VIEWER_NAME);
}

void CViewerElement::ApplyProperties()
{
    CString oldMask = m_maskImage;
    ApplySkinProperties(*this, Kind(), m_rows);
    ReloadResources();
    if (m_mask.IsLoaded() && m_maskImage != oldMask) {
        TakePictureSize(*this, m_mask, m_rows.placement);
    }
}

void CViewerElement::Draw(CDC& dc)
{
    if (m_mask.IsLoaded()) {
        FillBounds(dc, m_backColor);
        DrawPicture(dc, m_mask, false);
    } else {
        FrameBounds(dc, kStyleColor);
        FillInside(dc, m_backColor);
    }
    DrawText(dc, TA_CENTER, kStyleColor, GetName(), nullptr);
}
