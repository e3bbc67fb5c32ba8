#pragma once

#include "base/Size.h"
#include "windows/canvas/CanvasWnd.h"
#include "windows/common/BufferedPaint.h"

// The canvas window of the tour-path timeline: one window over the visible
// part of a content that may be far larger (the timeline grows by a
// thousand pixels at a time), scrolled by an offset. Its surface, view and
// tools see the content's coordinates: the window adds the offset to every
// point it passes on, answers the content's size as its own, and paints
// the visible part of the view's content. Outside the content (a timeline
// narrower or lower than the window) it shows the dialog's face and takes
// no press.
class CTimelineCanvasWnd : public CCanvasWnd {
public:
    // The content's size; the window keeps its own.
    int GetWidth() const override { return m_content.cx; }
    int GetHeight() const override { return m_content.cy; }
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    void MoveTo(int x, int y, int width, int height) override;
    // The content's top left as it lies under the window: minus the offset.
    CPoint GetPosition() const override { return {-m_offset.x, -m_offset.y}; }
    std::optional<CPoint> GetPointerPosition() const override;

    // The content point shown at the window's top left.
    void SetScrollOffset(CPoint offset);
    CPoint GetScrollOffset() const { return m_offset; }

protected:
    void OnPaint(CWindowPaint& paint) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;

private:
    CPoint ToContent(CPoint point) const { return {point.x + m_offset.x, point.y + m_offset.y}; }
    bool InContent(CPoint content) const;

    CSize m_content{1, 1};
    CPoint m_offset;
    CBufferedPaint m_painter;
};
