/*
 * Draws one value by its display kind and resets it when cleared. The value must be present:
 * ClearValue and the text-button case use it without a null test, unlike the base class getters.
 * The drawing methods put back the device context settings they change, so that rows drawn later
 * do not inherit them.
 */
#include "props/PropertyValueItem.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/ExtTextOutFlags.h"
#include "gdi/PenStyles.h"
#include "gdi/SystemColors.h"
#include "gdi/TextAlignFlags.h"
#include "props/PropValue.h"
#include "props/PropertyKinds.h"
#include "res/StringIds.h"
#include "services/PlaceholderText.h"

#include <algorithm>

CPropertyValueItem::CPropertyValueItem(int captionId, std::unique_ptr<CPropValue> value, int displayKind, int editKind,
                                       bool readOnly)
    : CPropertyItem(captionId, displayKind, editKind, false, false, std::move(value))
{
    if (readOnly) {
        SetReadOnly();
    }
}

CString CPropertyValueItem::ClearValue()
{
    CString text;
    if (GetChooserKind() == kClearToDefaultImage) {
        text = PlaceholderText(IDS_DEFAULT_IMAGE);
    } else if (GetChooserKind() == kClearToUnset) {
        text = PlaceholderText(IDS_UNSET_VALUE);
    }
    // The dialog kind, the area numbers and the font are left as they were, so a cleared font row
    // still draws the same font.
    CPropValue* value = GetValue();
    value->SetText(text);
    value->SetImagePath("");
    value->SetLinkKind(EActionKind::PanoramaScene);
    value->SetLinkText("");
    value->SetLinkTarget(0);
    return text;
}

void CPropertyValueItem::DrawValue(CDC& dc, const CRect& rect) const
{
    switch (GetDisplayKind()) {
    case kDisplayText: DrawText(dc, rect, IsReadOnly()); break;
    case kDisplaySwatch: DrawSwatch(dc, rect); break;
    case kDisplayTextButton:
        if (GetValue()->GetDialogKind() == kDialogFont) {
            DrawFontText(dc, rect);
        } else {
            // Rows with a button keep the normal text colour even when read-only.
            DrawText(dc, rect, false);
        }
        break;
    default: break;
    }
}

void CPropertyValueItem::DrawText(CDC& dc, const CRect& rect, bool greyed) const
{
    COLORREF oldColor = dc.GetTextColor();
    if (greyed) {
        dc.SetTextColor(GetSysColor(COLOR_BTNFACE));
    }
    CRect area = rect;
    dc.DrawText(GetTextValue(), &area, 0);
    dc.SetTextColor(oldColor);
}

void CPropertyValueItem::DrawSwatch(CDC& dc, const CRect& rect) const
{
    CPen pen(PS_SOLID, 0, 0x000000);
    CBrush brush(GetColorValue());
    CPen oldPen = dc.SelectObject(pen);
    CBrush oldBrush = dc.SelectObject(brush);
    // In a row 20 high the box is 20 wide and 16 high: 2 to 22 across, 2 to 18 down.
    dc.Rectangle(rect.left + 2, rect.top + 2, rect.left + 22, rect.bottom - 2);
    // The old pen and brush go back before the local ones leave scope, since GDI does not delete a
    // pen or brush that is still selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CPropertyValueItem::DrawFontText(CDC& dc, const CRect& rect) const
{
    const CFontSpec& font = GetValue()->GetFont();
    CFont handle = font.CreateFont(false);
    CFont oldFont = dc.SelectObject(handle);
    unsigned oldAlign = dc.SetTextAlign(TA_LEFT);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    CString text = font.GetDisplayText();
    // Measured after the row's font is selected; before that, the height would be that of the
    // previous font.
    int textHeight = dc.GetTextExtent(text).cy;
    // Centres the text: with top 10, row height 20 and text 16 high, y is 12. Text 30 high would
    // give 5, so max holds it at 10 and the clipping cuts off the bottom.
    int y = std::max(rect.top, rect.top + (rect.Height() - textHeight) / 2);
    dc.ExtTextOut(rect.left, y, ETO_CLIPPED, &rect, text);
    dc.SetBkMode(oldMode);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldFont);
}
