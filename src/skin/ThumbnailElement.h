#pragma once

#include "gdi/Brush.h"
#include "gdi/Pen.h"
#include "pictures/DisplayPicture.h"
#include "skin/ScrollBarLook.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"

// The thumbnail bar of the tour window, as a mock-up: cells of the built-in
// sample thumbnail framed in the selection colour, optionally with a sample
// scene name under each, laid out as one line with a horizontal scroll bar
// or as several lines with a vertical one, drawn off-screen. Saved as
// SkinElement/Thumbnail.
class CThumbnailElement
    : public CTabledSkinElement<CThumbnailElement, CThumbnailControlType, &CSkinElementType::AddThumbnail> {
public:
    // The kind's table.
    static const CSkinKind<CThumbnailElement>& Kind();

    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 80;
    static constexpr int kBarSize = 16;
    // The limits of a typed cell size; a cell size read from a file is at
    // least 1.
    static constexpr int kMinCell = 20;
    static constexpr int kMaxCell = 300;

    CThumbnailElement();

    // Makes the selection brush and pen again from the selection colour.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
    // The cell size is clamped to the limits of the line mode.
    void ApplyProperties() override;
    void Draw(CDC& dc) override;

    COLORREF GetBackColor() const { return m_backColor; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    COLORREF GetSelectColor() const { return m_selectColor; }
    void SetSelectColor(COLORREF color) { m_selectColor = color; }
    COLORREF GetMOSelectColor() const { return m_moSelectColor; }
    void SetMOSelectColor(COLORREF color) { m_moSelectColor = color; }
    COLORREF GetMDSelectColor() const { return m_mdSelectColor; }
    void SetMDSelectColor(COLORREF color) { m_mdSelectColor = color; }
    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color) { m_borderColor = color; }
    COLORREF GetSceneNameColor() const { return m_sceneNameColor; }
    void SetSceneNameColor(COLORREF color) { m_sceneNameColor = color; }
    // True: one line with a horizontal scroll bar; false: several lines.
    bool GetLineMode() const { return m_lineMode; }
    void SetLineMode(bool oneLine) { m_lineMode = oneLine; }
    bool GetSceneNameVisible() const { return m_sceneNameVisible; }
    void SetSceneNameVisible(bool visible) { m_sceneNameVisible = visible; }
    // The cell size; values below 1 are stored as 1.
    int GetElementWidth() const { return m_elementWidth; }
    void SetElementWidth(int width);
    int GetElementHeight() const { return m_elementHeight; }
    void SetElementHeight(int height);

private:
    // One cell: the frame and fill, the sample inside, the name under it.
    void DrawCell(CDC& dc, int left, int top, const CString& name, int nameWidth);
    void DrawOneLine(CDC& dc, int w, int h, const CString& name, int nameWidth);
    void DrawSeveralLines(CDC& dc, int w, int h, const CString& name, int nameWidth);

    CDisplayPicture m_sample;
    CBrush m_selectBrush;
    CPen m_selectPen;
    COLORREF m_selectColor = 0xFF0000;
    bool m_lineMode = true;
    bool m_sceneNameVisible = true;
    COLORREF m_sceneNameColor = 0xFFFFFF;
    int m_elementWidth = 80;
    int m_elementHeight = 50;
    COLORREF m_backColor = 0x000000;
    COLORREF m_moSelectColor = 0x0000FF;
    COLORREF m_mdSelectColor = 0x0000FF;
    COLORREF m_borderColor = 0x000000;
    CScrollBarLook m_scrollBar;
};
