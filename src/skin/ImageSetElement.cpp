/*
 * Places a picture on the tour window and lets the size mode decide whether the element or the
 * picture sets the size. KeepsPictureSize is the shared test: while it holds, the panel's size
 * rows are read-only, and SetBoundsChecked moves the element without resizing it. It needs a
 * loaded picture, so its answer can change whenever ReloadResources runs, not just when the mode
 * changes.
 */
#include "skin/ImageSetElement.h"

#include "gdi/TextAlignFlags.h"
#include "skin/NumberedName.h"
#include "skin/PictureSize.h"
#include "skin/SkinNumbering.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CImageSetElement>& CImageSetElement::Kind()
{
    using E = CImageSetElement;
    using C = CImageControlType;
    using F = CSkinFields<E>;
    static const auto sizeMode =
        F::Choice(&E::GetSizeMode, &E::SetSizeMode, IDS_IMAGESET_SIZEMODE, IDS_IMAGESET_SIZEMODE_DESC,
                  CSkinChoices<ESizeMode>{{{IDS_SIZEMODE_ACTUAL, ESizeMode::Actual},
                                           {IDS_SIZEMODE_FIT, ESizeMode::FitPicture},
                                           {IDS_SIZEMODE_STRETCH, ESizeMode::Stretch}},
                                          ESizeMode::Stretch,
                                          true},
                  &C::AddSizeMode, &C::GetSizeMode);
    static const auto image = F::File(&E::GetImage, &E::SetImage, IDS_IMAGESET_IMAGE, IDS_IMAGESET_IMAGE_DESC,
                                      kClearToUnset, CSkinPathRole::kPicture, &C::AddImage, &C::GetImage);
    static const auto action = F::Action(&E::GetAction, &E::SetAction, IDS_IMAGESET_ACTION, IDS_IMAGESET_ACTION_DESC,
                                         &C::AddAction, &C::GetAction);
    static const CSkinKind<E> kind{IDS_PROP_PLACEMENT_DESC,
                                   IDS_PROP_PLACEMENT_DESC,
                                   {{IDS_PROP_APPEARANCE, IDS_PROP_APPEARANCE_DESC, {sizeMode.row, image.row}},
                                    {IDS_PROP_BEHAVIOR, IDS_PROP_BEHAVIOR_DESC, {action.row}}},
                                   {sizeMode.xml, image.xml, action.xml}};
    return kind;
}

void CImageSetElement::ReloadResources()
{
    m_picture.LoadFromFile(m_image);
}

bool CImageSetElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitImageSet(*this);
}

void CImageSetElement::AssignNumber()
{
    m_number = NextImageSetNumber();
}

CString CImageSetElement::GetName() const
{
    return NumberedName(IDS_IMAGESET_NAME, m_number);
}

void CImageSetElement::FillProperties()
{
    FillSkinProperties(*this, Kind(), m_rows, [this] {
        if (KeepsPictureSize()) {
            m_rows.placement.SetSizeReadOnly();
        }
    });
}

void CImageSetElement::ApplyProperties()
{
    // Taken before the rows are applied, because the new mode and picture can change the answer.
    // If the size was the picture's until now, the size rows were locked and are not read back;
    // switching from fit to stretch thus starts from the present size.
    bool keptPictureSize = KeepsPictureSize();
    m_rows.placement.Apply(*this, !keptPictureSize);
    ApplySkinRows(*this, Kind(), m_rows);
    ReloadResources();
    // Asked again after the reload, now for the new mode and picture. Switching a 50 x 50
    // stretched element to fit with a 64 x 48 picture ends at 64 x 48, whatever the size rows
    // held.
    if (KeepsPictureSize()) {
        TakePictureSize(*this, m_picture, m_rows.placement);
        m_rows.placement.SetSizeReadOnly();
    }
}

// The copy gets the picture's path but not its pixels, so it draws as a named frame until its
// ReloadResources runs.
std::unique_ptr<CDrawObject> CImageSetElement::Duplicate(int x, int y) const
{
    auto copy = std::make_unique<CImageSetElement>();
    copy->SetSkinWindow(GetSkinWindow());
    copy->SetBounds(x, y, GetWidth(), GetHeight());
    copy->AssignNumber();
    copy->m_image = m_image;
    copy->m_sizeMode = m_sizeMode;
    copy->m_action = m_action;
    return copy;
}

void CImageSetElement::SetBoundsChecked(int x, int y, int width, int height)
{
    if (IsLocked()) {
        return;
    }
    if (KeepsPictureSize()) {
        // A fitted 64 x 48 element asked for 200 x 100 at (10, 20) moves there and stays 64 x 48.
        SetBounds(x, y, GetWidth(), GetHeight());
    } else {
        SetBounds(x, y, width, height);
    }
}

void CImageSetElement::Draw(CDC& dc)
{
    // Without pixels, the frame and name keep the element visible and easy to find on the surface.
    if (!m_picture.IsLoaded()) {
        FrameBounds(dc, kStyleColor);
        DrawText(dc, TA_CENTER, kStyleColor, GetName(), nullptr);
        return;
    }
    if (m_sizeMode == ESizeMode::Actual) {
        DrawPicture(dc, m_picture, false);
    } else if (m_sizeMode == ESizeMode::FitPicture) {
        // The rectangle comes from the picture's own size, not from the element's bounds, so the
        // picture is drawn unscaled even if the two differ.
        m_picture.Draw(dc, CRect(GetX(), GetY(), GetX() + m_picture.GetWidth(), GetY() + m_picture.GetHeight()));
    } else {
        DrawPicture(dc, m_picture, true);
    }
}
