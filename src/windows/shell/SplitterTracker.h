#pragma once

#include "ui/Wnd.h"

// The tracking lines of a splitter bar's drag: a thin child window of the
// bar's parent, lying over the panes, with two 1-pixel lines of light grey
// (red, green and blue 200) along its long edges. Drawing inside the
// program's own window replaces the screen-wide XOR lines, which Linux
// display servers do not offer.
class CSplitterTracker : public CWnd {
public:
    // Shows the lines centred on `position` (x of a vertical bar, y of a
    // horizontal one, in the parent's client coordinates) along `bar`,
    // the bar's rectangle in the same coordinates.
    void ShowAt(CWnd& parent, bool vertical, int position, const CRect& bar);
    void Hide();

protected:
    void OnPaint(CWindowPaint& paint) override;

private:
    bool m_vertical = true;
};
