#pragma once

#include "props/PropertyItem.h"

// A row that holds one value, which it owns.
class CPropertyValueItem : public CPropertyItem {
public:
    CPropertyValueItem(int captionId, std::unique_ptr<CPropValue> value, int displayKind, int editKind,
                       bool readOnly = false);

    // The text of the chooser kind goes to the value, whose image path, link
    // kind, link text and link target are cleared too.
    CString ClearValue() override;
    // By display kind: the text (in the button-face colour when read-only),
    // a colour swatch, or the text beside a button (a font row in its own
    // font).
    void DrawValue(CDC& dc, const CRect& rect) const override;

private:
    void DrawText(CDC& dc, const CRect& rect, bool greyed) const;
    void DrawSwatch(CDC& dc, const CRect& rect) const;
    void DrawFontText(CDC& dc, const CRect& rect) const;
};
