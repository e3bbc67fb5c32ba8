#pragma once

#include "pictures/DisplayPicture.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"

// The panorama viewer's area of the tour window: a coloured box, or its
// mask picture (whose loading also sizes the element), with its name in the
// middle. Saved as SkinElement/Viewer.
class CViewerElement : public CTabledSkinElement<CViewerElement, CViewerControlType, &CSkinElementType::AddViewer> {
public:
    // The kind's table.
    static const CSkinKind<CViewerElement>& Kind();

    static constexpr int kDefaultWidth = 200;
    static constexpr int kDefaultHeight = 100;
    static constexpr COLORREF kDefaultBackColor = 0xC8D0D4;

    // Loads the mask picture from its path; a failed load leaves none.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
    // A new mask picture that loads sizes the element to it.
    void ApplyProperties() override;
    void Draw(CDC& dc) override;

    COLORREF GetBackColor() const { return m_backColor; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    // Full path; empty for none.
    const CString& GetMaskImage() const { return m_maskImage; }
    void SetMaskImage(const CString& path) { m_maskImage = path; }
    const CDisplayPicture& GetMaskPicture() const { return m_mask; }

private:
    CDisplayPicture m_mask;
    CString m_maskImage;
    COLORREF m_backColor = kDefaultBackColor;
};
