#pragma once

#include "services/SplitterTrack.h"
#include "ui/Cursor.h"
#include "ui/Wnd.h"
#include "windows/shell/SplitterTracker.h"

// The notification code that a splitter bar sends its parent after a drag:
// a command of the bar's control id whose notification's `item` is the
// distance moved (new position minus start, positive to the right or
// downwards). The parent takes it with Commands().OnNotify(id, SPN_MOVED, ...).
constexpr int SPN_MOVED = 1025;

// A bar 5 pixels thick between two panes that the user drags to move the
// border between them. It draws nothing itself; while it is dragged,
// tracking lines follow the pointer within the bar's range, and on release
// the bar moves there and tells its parent how far it went. The parent
// moves the panes (MoveWindowEdgeHorizontal / MoveWindowEdgeVertical).
class CSplitterBar : public CWnd {
public:
    static constexpr int kVertical = 1;   // moves left and right
    static constexpr int kHorizontal = 2; // moves up and down
    static constexpr int kThickness = 5;

    // Vertical when `rect` is narrower than it is tall; the rectangle (in
    // the parent's client coordinates) is made 5 pixels thick. The bar
    // cannot move until SetRange gives it room.
    bool Create(unsigned style, CRect rect, CWnd* parent, int id);

    // The drag limits: centre - before to centre + after, along the bar's
    // axis in the parent's client coordinates; a negative centre is the
    // bar's own centre now.
    void SetRange(int before, int after, int centre = -1);

    int GetOrientation() const { return m_orientation; }
    const CSplitterTrack& GetTrack() const { return m_track; }

protected:
    bool OnSetCursor() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnCaptureChanged() override;

    // Shows the tracking lines at the current position while dragging,
    // hides them otherwise.
    virtual void DrawTracker();

private:
    int AxisOf(CPoint parentPoint) const;
    int Centre() const;
    void MoveBarTo(int position);

    CSplitterTrack m_track;
    int m_orientation = kVertical;
    CCursor m_cursor;
    CSplitterTracker m_tracker;
};
