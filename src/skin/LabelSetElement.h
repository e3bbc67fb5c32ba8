#pragma once

#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "skin/TextSetElement.h"

// A static text of the tour window, numbered per kind: only the text, in
// its alignment, colour and font. Saved as SkinElement/LabelSet, the text
// last.
class CLabelSetElement
    : public CTabledSkinElement<CLabelSetElement, CLabelControlType, &CSkinElementType::AddLabelSet, CTextSetElement> {
public:
    // The kind's table.
    static const CSkinKind<CLabelSetElement>& Kind();

    static constexpr int kDefaultWidth = 50;
    static constexpr int kDefaultHeight = 20;

    CLabelSetElement();

    // Makes the font again from its description.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    // Takes the next label number; the text becomes the name.
    void AssignNumber() override;
    CString GetName() const override;
    // A copy at (x, y) of the same size with the next number and the same
    // text.
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
};
