#pragma once

#include "surface/DrawObject.h"

// The line across the tour-path timeline that marks the current time: a red
// line with a box around the selected path's row, or a black bar while a
// path plays (filled). It lies in the frame drawing with the keyframes, and
// every scan of the keyframes skips it.
class CTimeCursor : public CDrawObject {
public:
    static constexpr int kNewHeight = 1200;
    static constexpr COLORREF kLineColor = 0x0000FF; // red

    // The box through the plain setters.
    CTimeCursor(int x, int y, int width, int height);

    // One grid step wide and 1200 pixels high.
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    // x cut down to the grid; the ruler and the page's time display
    // (PathTimeLabel) follow.
    void OnMoved() override;
    // The first argument is the new x, not a distance: unless locked, a value
    // below 1 puts the cursor at 0, any other goes there and OnMoved follows.
    void MoveBy(int x, int ignored) override;
    // Only the new x is taken, unless locked.
    void SetBoundsChecked(int x, int y, int width, int height) override;
    void Draw(CDC& dc) override;

    void SetFilled(bool filled) { m_filled = filled; }
    bool IsFilled() const { return m_filled; }

private:
    // The number of tracks times the row height, at least the screen's
    // height.
    int LineLength() const;

    bool m_filled = false;
};
