#pragma once

#include "skin/TabledSkinElement.h"
#include "skin/TextPanelElement.h"

// The text area of the tour window that shows the current scene's description. Saved as
// SkinElement/SceneDescription.
class CSceneDescriptionElement : public CTabledSkinElement<CSceneDescriptionElement, CSceneDescriptionControlType,
                                                           &CSkinElementType::AddSceneDescription, CTextPanelElement> {
public:
    // The kind's table.
    static const CSkinKind<CSceneDescriptionElement>& Kind();

    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 50;

    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
};
