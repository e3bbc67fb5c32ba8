/*
 * Draws a sample of the thumbnail list, one picture and one name repeated in every cell, and holds
 * the table for its properties and XML. Draw paints on an off-screen bitmap, lets DrawOneLine or
 * DrawSeveralLines place the cells and the scroll bar according to m_lineMode, and copies the
 * result to the target in one step. Both layouts paint through DrawCell, which relies on the brush
 * and pen that Draw has selected. ReloadResources makes those two from the select colour, so it
 * has to run before a changed colour shows.
 */
#include "skin/ThumbnailElement.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/RasterOps.h"
#include "services/MessageBoxes.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

#include <algorithm>

namespace {

// Where the scroll thumb starts, as a fraction of the element's width or height, less 3 pixels: a
// width of 200 gives 76.4 - 3, cut to 73.
constexpr float kThumbPlace = 0.382f;
// Room between rows of cells, where the scene names are written.
constexpr int kLineGap = 20;
constexpr int kFirstLineTop = 10;

} // namespace

const CSkinKind<CThumbnailElement>& CThumbnailElement::Kind()
{
    using E = CThumbnailElement;
    using C = CThumbnailControlType;
    using F = CSkinFields<E>;
    static const auto back = F::Color(&E::GetBackColor, &E::SetBackColor, IDS_THUMBNAIL_BACKCOLOR,
                                      IDS_THUMBNAIL_BACKCOLOR_DESC, &C::AddBackColor, &C::GetBackColor);
    static const auto select = F::Color(&E::GetSelectColor, &E::SetSelectColor, IDS_THUMBNAIL_SELECTCOLOR,
                                        IDS_THUMBNAIL_SELECTCOLOR_DESC, &C::AddSelectColor, &C::GetSelectColor);
    static const auto mouseOver = F::Color(&E::GetMOSelectColor, &E::SetMOSelectColor, IDS_THUMBNAIL_MOCOLOR,
                                           IDS_THUMBNAIL_MOCOLOR_DESC, &C::AddMOSelectColor, &C::GetMOSelectColor);
    static const auto pressed = F::Color(&E::GetMDSelectColor, &E::SetMDSelectColor, IDS_THUMBNAIL_MDCOLOR,
                                         IDS_THUMBNAIL_MDCOLOR_DESC, &C::AddMDSelectColor, &C::GetMDSelectColor);
    static const auto cellWidth = F::Number(&E::GetElementWidth, &E::SetElementWidth, IDS_THUMBNAIL_CELL_WIDTH,
                                            IDS_THUMBNAIL_CELL_WIDTH_DESC, &C::AddElementWidth, &C::GetElementWidth);
    static const auto cellHeight =
        F::Number(&E::GetElementHeight, &E::SetElementHeight, IDS_THUMBNAIL_CELL_HEIGHT, IDS_THUMBNAIL_CELL_HEIGHT_DESC,
                  &C::AddElementHeight, &C::GetElementHeight);
    static const auto border = F::Color(&E::GetBorderColor, &E::SetBorderColor, IDS_THUMBNAIL_BORDERCOLOR,
                                        IDS_THUMBNAIL_BORDERCOLOR_DESC, &C::AddBorderColor, &C::GetBorderColor);
    static const auto lineMode =
        F::Flag(&E::GetLineMode, &E::SetLineMode, IDS_THUMBNAIL_LINEMODE, IDS_THUMBNAIL_LINEMODE_DESC,
                IDS_THUMBNAIL_ONE_LINE, IDS_THUMBNAIL_SEVERAL_LINES, &C::AddLineMode, &C::GetLineMode);
    static const auto names =
        F::Flag(&E::GetSceneNameVisible, &E::SetSceneNameVisible, IDS_THUMBNAIL_NAMES, IDS_THUMBNAIL_NAMES_DESC,
                IDS_CHOICE_YES, IDS_CHOICE_NO, &C::AddSceneNameVisible, &C::GetSceneNameVisible);
    static const auto nameColor = F::Color(&E::GetSceneNameColor, &E::SetSceneNameColor, IDS_THUMBNAIL_NAMECOLOR,
                                           IDS_THUMBNAIL_NAMECOLOR_DESC, &C::AddSceneNameColor, &C::GetSceneNameColor);
    // Rows and XML children have separate orders: the select colour is the second row but the
    // fourth child. Moving a row leaves saved files as they are, while moving an entry of the last
    // list changes the order in which children are written.
    static const CSkinKind<E> kind{
        IDS_PROP_PLACEMENT_DESC,
        IDS_PROP_PLACEMENT_DESC,
        {{IDS_PROP_APPEARANCE,
          IDS_PROP_APPEARANCE_DESC,
          {back.row, select.row, mouseOver.row, pressed.row,
           F::SubCategory(IDS_THUMBNAIL_CELL, false, IDS_THUMBNAIL_CELL_DESC, {cellWidth.row, cellHeight.row}),
           border.row}},
         {IDS_PROP_BEHAVIOR, IDS_PROP_BEHAVIOR_DESC, {lineMode.row, names.row, nameColor.row}}},
        {back.xml, mouseOver.xml, pressed.xml, select.xml, lineMode.xml, names.xml, border.xml, cellWidth.xml,
         cellHeight.xml, nameColor.xml}};
    return kind;
}

CThumbnailElement::CThumbnailElement()
{
    m_sample.LoadFromResource(IDG_SAMPLE_THUMBNAIL, CDisplayPicture::kBuiltInKind);
    ReloadResources();
}

void CThumbnailElement::ReloadResources()
{
    // Only the select colour lives in drawing objects; the other colours are read when drawing.
    m_selectBrush = CBrush(m_selectColor);
    m_selectPen = CPen(PS_SOLID, 0, m_selectColor);
}

bool CThumbnailElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitThumbnail(*this);
}

CString CThumbnailElement::GetName() const
{
    return LoadResString(IDS_THUMBNAIL_NAME);
}

// The floor of 1 holds for loaded values as well as edited ones, since the table uses this setter,
// and it keeps the layouts from dividing by zero.
void CThumbnailElement::SetElementWidth(int width)
{
    m_elementWidth = std::max(width, 1);
}

void CThumbnailElement::SetElementHeight(int height)
{
    m_elementHeight = std::max(height, 1);
}

void CThumbnailElement::ApplyProperties()
{
    // The rows go first because they can change the line mode and the bounds that the limits below
    // are computed from.
    ApplySkinProperties(*this, Kind(), m_rows);
    // One line scrolls sideways, so only the cell height is tied to the element, less the bar.
    // Several lines scroll down, so only the width is: in an element 200 wide, a cell width of 500
    // becomes 200.
    int maxWidth = m_lineMode ? kMaxCell : GetWidth();
    int maxHeight = m_lineMode ? GetHeight() - kBarSize : kMaxCell;
    // The upper limit is applied last and so wins over kMinCell in a small element; the setter
    // still keeps the result at 1 or more.
    SetElementWidth(std::min(std::max(m_elementWidth, kMinCell), maxWidth));
    SetElementHeight(std::min(std::max(m_elementHeight, kMinCell), maxHeight));
    ReloadResources();
}

void CThumbnailElement::Draw(CDC& dc)
{
    int w = GetWidth();
    int h = GetHeight();
    CBitmap bitmap;
    // Without a bitmap the user gets a message and the target stays untouched.
    if (!bitmap.CreateCompatibleBitmap(&dc, w, h)) {
        ShowOutOfMemoryMessage();
        return;
    }
    CDC canvas(bitmap);
    canvas.SetBkMode(TRANSPARENT);
    CRect whole(0, 0, w, h);
    FrameRect(canvas, m_borderColor, whole);
    canvas.FillRect(CRect(1, 1, w - 1, h - 1), CBrush(m_backColor));

    CString name = LoadResString(IDS_THUMBNAIL_SAMPLE_NAME);
    int nameWidth = canvas.GetTextExtent(name).cx;
    CFont font = CFontSpec().CreateFont(false);
    canvas.SelectObject(m_selectBrush);
    canvas.SelectObject(m_selectPen);
    canvas.SelectObject(font);
    if (m_lineMode) {
        DrawOneLine(canvas, w, h, name, nameWidth);
    } else {
        DrawSeveralLines(canvas, w, h, name, nameWidth);
    }
    // Framed a second time because cells that run past the edge paint over the first frame.
    FrameRect(canvas, m_borderColor, whole);
    dc.BitBlt(GetX(), GetY(), w, h, &canvas, 0, 0, SRCCOPY);
}

void CThumbnailElement::DrawCell(CDC& dc, int left, int top, const CString& name, int nameWidth)
{
    int cellWidth = std::max(m_elementWidth, 1);
    int cellHeight = std::max(m_elementHeight, 1);
    CRect cell(left, top, left + cellWidth, top + cellHeight);
    dc.Rectangle(cell);
    if (m_sample.IsLoaded()) {
        // The picture is inset by 2 pixels on each side, so the select colour shows as a border
        // around it. Without a loaded picture the whole cell keeps that colour.
        CRect inside = cell;
        inside.InflateRect(-2, -2);
        m_sample.Draw(dc, inside);
    }
    if (m_sceneNameVisible) {
        COLORREF oldColor = dc.SetTextColor(m_sceneNameColor);
        // Centred under the cell, even when the name is wider: with a cell of 80 at 50 and a name
        // of 100, the text starts at 40 and sticks out 10 on both sides.
        dc.TextOut((cellWidth - nameWidth) / 2 + left, top + cellHeight, name);
        dc.SetTextColor(oldColor);
    }
}

void CThumbnailElement::DrawOneLine(CDC& dc, int w, int h, const CString& name, int nameWidth)
{
    int cellWidth = std::max(m_elementWidth, 1);
    int cellHeight = std::max(m_elementHeight, 1);
    // Whole cells that fit, with the spare width shared before, between and after them. A width of
    // 310 with cells of 80 gives 3 cells and a gap of 70 / 4 = 17.
    int count = std::max(w / cellWidth, 1);
    int gap = std::max((w - count * cellWidth) / (count + 1), 1);
    int top = std::max((h - cellHeight - kBarSize) / 2, 0);
    // Runs to the edge, not to count, so a cut-off cell hints at more: in that example cells start
    // at 17, 114, 211 and 308. The gap of at least 1 keeps left growing.
    for (int left = gap; left <= w && top <= h; left += gap + cellWidth) {
        DrawCell(dc, left, top, name, nameWidth);
    }

    // The bar comes after the cells so that it covers whatever reaches into its strip, and the
    // thumb comes last, on top of the track.
    CScrollBarLook::DrawTrack(dc, CRect(2, h - 16, w - 2, h - 1),
                              CScrollBarLook::HorizontalTrackColor(GetSkinWindow()));
    m_scrollBar.DrawArrow(dc, IDG_ARROW_LEFT, CRect(1, h - 16, 17, h - 1));
    m_scrollBar.DrawArrow(dc, IDG_ARROW_RIGHT, CRect(w - 16, h - 16, w - 1, h - 1));
    int thumbLeft = static_cast<int>(static_cast<float>(w) * kThumbPlace - 3.0f);
    m_scrollBar.DrawThumb(dc, CScrollBarLook::HorizontalBarImage(GetSkinWindow()),
                          CRect(thumbLeft, h - 17, thumbLeft + 19, h - 1));
}

void CThumbnailElement::DrawSeveralLines(CDC& dc, int w, int h, const CString& name, int nameWidth)
{
    int cellWidth = std::max(m_elementWidth, 1);
    int cellHeight = std::max(m_elementHeight, 1);
    int count = std::max((w - kBarSize) / cellWidth, 1);
    // The bar's width is taken off before the spare space is shared: 60 spare pixels and 3 cells
    // give gaps of 15.
    int firstGap = (w - count * cellWidth - kBarSize) / (count + 1);
    int gap = std::max(firstGap, 1);
    int left = firstGap;
    int top = kFirstLineTop;
    while (true) {
        // A row ends only when the next cell would start beyond the full width, so its last cell
        // can reach under the bar, which is painted later.
        if (left >= w) {
            top += cellHeight + kLineGap;
            left = gap;
        }
        // Tested after the wrap, since only a wrap moves top. With cells 60 high the rows start at
        // 10, 90 and 170, so a height of 150 shows two rows, the second cut off at its names.
        if (top > h) {
            break;
        }
        DrawCell(dc, left, top, name, nameWidth);
        left += gap + cellWidth;
    }

    CScrollBarLook::DrawTrack(dc, CRect(w - 16, 2, w - 1, h - 2), CScrollBarLook::VerticalTrackColor(GetSkinWindow()));
    m_scrollBar.DrawArrow(dc, IDG_ARROW_UP, CRect(w - 16, 1, w - 1, 17));
    m_scrollBar.DrawArrow(dc, IDG_ARROW_DOWN, CRect(w - 16, h - 17, w, h - 2));
    // The same fraction, taken of the height: 100 gives 35, and the thumb spans 35 to 54.
    int thumbTop = static_cast<int>(static_cast<float>(h) * kThumbPlace - 3.0f);
    m_scrollBar.DrawThumb(dc, CScrollBarLook::VerticalBarImage(GetSkinWindow()),
                          CRect(w - 17, thumbTop, w - 1, thumbTop + 19));
}
