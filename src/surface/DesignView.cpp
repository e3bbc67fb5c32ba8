/*
 * Paints a canvas into an off-screen bitmap the size of its window and returns it. The layers go
 * on in a fixed order: background colour, picture, objects from the bottom up, then the selection
 * marks. Paint and RenderWindowToBitmap share RenderWindow, which creates the bitmap and runs the
 * drawing function it is given; only Paint includes the selection. Without a window both return an
 * empty bitmap.
 */
#include "surface/DesignView.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DrawObject.h"
#include "surface/Drawing.h"

namespace {

// GDI's Rectangle fills its inside with the current brush; the null brush limits it to the
// outline, so the object under a selection frame stays visible.
CBrush HollowBrush()
{
    CBrush brush;
    brush.CreateStockObject(NULL_BRUSH);
    return brush;
}

} // namespace

CDesignView::CDesignView()
{
    ReloadBackground();
}

CDesignView::~CDesignView() = default;

void CDesignView::SetFocus()
{
    if (m_window) {
        m_window->SetFocus();
    }
}

void CDesignView::ReloadBackground()
{
    // Released first, so that an empty path leaves no picture and only the colour is painted.
    m_picture.Release();
    if (!m_backgroundPath.IsEmpty()) {
        m_picture.LoadFromFile(m_backgroundPath);
    }
}

void CDesignView::Render(CDC& dc)
{
    DrawBackground(dc);
    DrawObjects(dc);
    DrawSelection(dc);
}

CRect CDesignView::WindowArea() const
{
    if (!m_window) {
        return {};
    }
    return {0, 0, m_window->GetWidth(), m_window->GetHeight()};
}

CBitmap CDesignView::RenderWindow(const std::function<void(CDC&)>& render, CRepeatedShortage& shortage)
{
    if (!m_window) {
        return {};
    }
    CRect area = WindowArea();
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(nullptr, area.Width(), area.Height())) {
        shortage.Failed();
        return {};
    }
    shortage.Succeeded();
    CDC dc(bitmap);
    render(dc);
    return bitmap;
}

CBitmap CDesignView::Paint()
{
    return RenderWindow(
        [this](CDC& dc) {
            dc.SetBkMode(TRANSPARENT);
            Render(dc);
        },
        m_paintShortage);
}

CBitmap CDesignView::RenderWindowToBitmap()
{
    // A snapshot is asked for once: every failure is reported.
    CRepeatedShortage shortage;
    return RenderWindow(
        [this](CDC& dc) {
            DrawBackground(dc);
            DrawObjects(dc);
        },
        shortage);
}

void CDesignView::DrawBackground(CDC& dc)
{
    CRect area = WindowArea();
    dc.FillRect(area, CBrush(m_backgroundColor));
    if (!m_picture.IsLoaded()) {
        return;
    }
    CRect box = area;
    // Unstretched, a smaller picture is centred and a larger one keeps the top left: in an area
    // 400 wide, a width of 300 starts at 50, a width of 500 at 0 with its right part cut off.
    if (!m_stretch) {
        int width = m_picture.GetWidth();
        int height = m_picture.GetHeight();
        box = CRect(area.left, area.top, area.left + width, area.top + height);
        if (width < area.Width()) {
            box.OffsetRect((area.Width() - width) / 2, 0);
        }
        if (height < area.Height()) {
            box.OffsetRect(0, (area.Height() - height) / 2);
        }
    }
    m_picture.Draw(dc, box);
}

void CDesignView::DrawObjects(CDC& dc)
{
    CDrawing* drawing = m_surface ? m_surface->GetDrawing() : nullptr;
    if (!drawing) {
        return;
    }
    for (CDrawingIterator it = drawing->CreateIterator(); !it.IsDone(); it.Next()) {
        it.CurrentItem()->DrawAll(dc);
    }
}

void CDesignView::DrawSelection(CDC& dc)
{
    if (!m_surface) {
        return;
    }
    const CPen grips(PS_SOLID, 0, kSelectionColor);
    const CPen white(PS_SOLID, 0, 0xFFFFFF);
    // A GDI pen draws dots only at a width of one pixel or less, which 0 gives.
    const CPen dots(PS_DOT, 0, kSelectionColor);
    const CBrush hollow = HollowBrush();
    for (CDrawObject* object : m_surface->GetSelection()) {
        CPen oldPen = dc.SelectObject(grips);
        CBrush oldBrush = dc.SelectObject(hollow);
        if (!object->IsLocked()) {
            for (int k = 0; k < CDrawObject::kHandleCount; ++k) {
                object->GetHandle(k).Draw(dc);
            }
        }
        CRect frame = object->GetBounds();
        // The solid white frame goes under the dotted one; with the transparent background mode
        // set in Paint, white shows through the gaps and keeps the frame visible on dark pictures.
        dc.SelectObject(white);
        dc.Rectangle(frame);
        dc.SelectObject(dots);
        dc.Rectangle(frame);
        // The previous brush and pen go back before the next object, so that none of the local
        // ones is still selected when it is destroyed.
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}
