#include "windows/shell/ScrollHelper.h"

#include "services/ScrollStep.h"
#include "ui/ScrollBar.h"

namespace {

int Scroll(CWnd& window, int axis, int code, int thumb, CScrollBar* bar, int step, int& position, int range)
{
    const CScrollStep result = ComputeScrollStep(code, thumb, step, position, range);
    if (!result.changed)
        return 0;
    position = result.position;
    if (axis == SB_VERT) {
        window.ScrollWindow(0, result.scrolled);
    } else {
        window.ScrollWindow(result.scrolled, 0);
    }
    if (bar) {
        bar->SetScrollPos(position);
    } else {
        window.SetScrollPos(axis, position);
    }
    return result.scrolled;
}

} // namespace

int CScrollHelper::ScrollVertically(CWnd& window, int code, int thumb, CScrollBar* bar, int step, int& position,
                                    int range)
{
    return Scroll(window, SB_VERT, code, thumb, bar, step, position, range);
}

int CScrollHelper::ScrollHorizontally(CWnd& window, int code, int thumb, CScrollBar* bar, int step, int& position,
                                      int range)
{
    return Scroll(window, SB_HORZ, code, thumb, bar, step, position, range);
}
