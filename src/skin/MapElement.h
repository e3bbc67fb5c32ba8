#pragma once

#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"

// The area of the tour window that shows the map: a framed box with its
// name. Saved as SkinElement/Map, the border colour before the background.
class CMapElement : public CTabledSkinElement<CMapElement, CMapControlType, &CSkinElementType::AddMap> {
public:
    // The kind's table.
    static const CSkinKind<CMapElement>& Kind();

    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 50;

    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
    void Draw(CDC& dc) override;

    COLORREF GetBackColor() const { return m_backColor; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color) { m_borderColor = color; }

private:
    COLORREF m_backColor = 0xFFFFFF;
    COLORREF m_borderColor = 0x000000;
};
