#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "editing/OutOfMemoryNotice.h"
#include "pictures/DisplayPicture.h"
#include "props/KeptRows.h"
#include "surface/DrawObject.h"

#include <array>

class CDesignView;
class CDocumentContext;
class CPropertyPanelInterface;

// The tour's pop-up window as the publish options show it: a small window
// with a title bar in the title colour, a body framed in the border colour
// holding a reduced picture of the designed skin, the close button's picture
// at the right of the title bar and the title of the skin's window element.
// Its rows edit the four colours and the three close-button pictures, which
// its creator sets before showing it and reads back afterwards (the second
// and fourth colour and the second and third picture are only kept).
class CWindowPreviewBox : public CDrawObject {
public:
    static constexpr COLORREF kDefaultBorderColor = 0x0000FF;
    static constexpr COLORREF kDefaultTitleColor = 0x00FF00;
    static constexpr int kTitleBarHeight = 20;
    static constexpr int kCreatedSize = 50;

    // The skin's window element comes from the context; `skinView` is the
    // skin page's design view, whose rendering the body shows. Both outlive
    // the box.
    CWindowPreviewBox(const CDocumentContext& context, CDesignView& skinView);

    // The inspector that FillProperties fills; not owned, null for none.
    void SetPropertyPanel(CPropertyPanelInterface* panel) { m_panel = panel; }

    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color) { m_borderColor = color; }
    COLORREF GetBorderDragColor() const { return m_borderDragColor; }
    void SetBorderDragColor(COLORREF color) { m_borderDragColor = color; }
    COLORREF GetTitleColor() const { return m_titleColor; }
    void SetTitleColor(COLORREF color) { m_titleColor = color; }
    COLORREF GetTitleDragColor() const { return m_titleDragColor; }
    void SetTitleDragColor(COLORREF color) { m_titleDragColor = color; }
    // The close button's pictures: 0 normal, 1 under the pointer, 2 pressed;
    // each the default text (string 62699) until set.
    const CString& GetImage(int index) const { return m_images.at(index); }
    void SetImage(int index, const CString& path) { m_images.at(index) = path; }

    // Loads the close button's picture from the first path.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override { return false; }
    CString GetName() const override;
    void FillProperties() override;
    // The colours and paths from the rows, then ReloadResources.
    void ApplyProperties() override;
    // A box at (x, y), 50 x 50, of the same skin and inspector.
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    // When no memory can be had for the skin's picture, the body stays white
    // and the shortage is reported once.
    void Draw(CDC& dc) override;

private:
    void DrawSkin(CDC& dc, const CRect& into);

    const CDocumentContext& m_context;
    CDesignView& m_skinView;
    CPropertyPanelInterface* m_panel = nullptr;
    COLORREF m_borderColor = kDefaultBorderColor;
    COLORREF m_borderDragColor = 0;
    COLORREF m_titleColor = kDefaultTitleColor;
    COLORREF m_titleDragColor = 0;
    std::array<CString, 3> m_images;
    CDisplayPicture m_picture;
    CKeptRows m_rows;
    COutOfMemoryNotice m_shortage;
};
