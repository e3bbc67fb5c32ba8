#pragma once

#include "skin/TabledSkinElement.h"
#include "skin/TextPanelElement.h"

// The text area of the tour window that shows the status texts. Saved as
// SkinElement/Statusbar.
class CStatusbarElement : public CTabledSkinElement<CStatusbarElement, CStatusbarControlType,
                                                    &CSkinElementType::AddStatusbar, CTextPanelElement> {
public:
    // The kind's table.
    static const CSkinKind<CStatusbarElement>& Kind();

    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 20;

    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
};
