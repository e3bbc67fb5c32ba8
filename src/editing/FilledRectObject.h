#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Size.h"
#include "pictures/DisplayPicture.h"
#include "props/KeptRows.h"
#include "surface/DrawObject.h"

class CDesignView;
class CPropertyPanelInterface;

// The image area's rectangle on the image area dialog's canvas: a box filled
// with its colour, the picture shown behind it, and the property rows of
// both. It is no skin element and visits nothing. Its rows go to the panel
// it is given, the dialog's own.
class CFilledRectObject : public CDrawObject {
public:
    static constexpr int kDefaultSize = 50;
    // The background of the image area dialog's canvas.
    static constexpr COLORREF kCanvasColor = 0xE6F0FD;

    CFilledRectObject() = default;

    // The view whose background shows the picture, the panel that shows the
    // rows, and the tour window's size that the rows tell. None is owned.
    void SetView(CDesignView* view) { m_view = view; }
    void SetPanel(CPropertyPanelInterface* panel) { m_panel = panel; }
    void SetTourWindowSize(CSize size) { m_tourWindow = size; }

    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    const CString& GetImagePath() const { return m_imagePath; }
    // Loads the picture too; a picture that does not load leaves none.
    void SetImagePath(const CString& path);
    const CDisplayPicture& GetPicture() const { return m_picture; }

    CString GetName() const override;
    // Three categories: the tour window (its size and the canvas colour,
    // for reference), the picture (its file, then its size for reference)
    // and the bar (x, y, width, height and colour).
    void FillProperties() override;
    // The picture, the bounds and the colour from the rows; the view shows
    // the picture.
    void ApplyProperties() override;
    // A new rectangle of 50 x 50 at the point.
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    void Draw(CDC& dc) override;

private:
    enum Slot { kImageRow, kXRow, kYRow, kWidthRow, kHeightRow, kColorRow };

    CDesignView* m_view = nullptr;
    CPropertyPanelInterface* m_panel = nullptr;
    CSize m_tourWindow;
    COLORREF m_color = 0;
    CDisplayPicture m_picture;
    CString m_imagePath;
    CKeptRows m_rows;
};
