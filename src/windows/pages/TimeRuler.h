#pragma once

#include "windows/common/BufferedPaint.h"
#include "windows/common/PaneDialog.h"

class CTourPathTimeline;

// The time ruler above the tour-path keyframe canvas (template 291): second
// ticks and labels and the indicator of the time cursor, scrolled with the
// canvas; only the visible band is drawn, off the screen, then shown. A
// press or drag moves the time cursor to the pointer's column.
class CTimeRuler : public CPaneDialog {
public:
    CTimeRuler();

    // The timeline whose cursor the ruler moves and whose band it draws.
    void SetTimeline(CTourPathTimeline* timeline) { m_timeline = timeline; }

    // The cursor's x, then a repaint.
    void SetFlagsAndRedraw(int x);
    // Whether the indicator is the filled bar of playback.
    void SetFilled(bool filled) { m_filled = filled; }
    bool IsFilled() const { return m_filled; }
    int GetCursorX() const { return m_cursorX; }

    // The ruler's content width and the timeline x shown at its left edge.
    void SetRulerWidth(int width);
    int GetRulerWidth() const { return m_width; }
    void SetScrollOffset(int offset);

protected:
    bool OnInitDialog() override;
    void OnPaint(CWindowPaint& paint) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

private:
    void MoveCursorTo(CPoint point);

    CTourPathTimeline* m_timeline = nullptr;
    bool m_mouseDown = false;
    int m_cursorX = 0;
    bool m_filled = false;
    int m_width = 0;
    int m_offset = 0;
    CBufferedPaint m_painter;
};
