#include "tourobjects/PathGrid.h"

namespace {

int g_gridStep = kDefaultPathGridStep;
int g_rowHeight = kDefaultPathRowHeight;
bool g_showThumbnails = false;

// Division rounding towards minus infinity, so that a position left of the
// origin falls into the column before it.
int FloorDiv(int value, int divisor)
{
    int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

int GetPathGridStep()
{
    return g_gridStep;
}

void SetPathGridStep(int step)
{
    if (step > 0) {
        g_gridStep = step;
    }
}

int GetPathRowHeight()
{
    return g_rowHeight;
}

void SetPathRowHeight(int height)
{
    if (height > 0) {
        g_rowHeight = height;
    }
}

bool GetPathEditorFlag()
{
    return g_showThumbnails;
}

void SetPathEditorFlag(bool showThumbnails)
{
    g_showThumbnails = showThumbnails;
}

int PathGridSnap(int x)
{
    int lower = FloorDiv(x, g_gridStep) * g_gridStep;
    return 2 * (x - lower) > g_gridStep ? lower + g_gridStep : lower;
}

int PathGridFloor(int x)
{
    return x / g_gridStep * g_gridStep;
}

int PathRowFloor(int y)
{
    return y / g_rowHeight * g_rowHeight;
}

int PathTimeToX(int time)
{
    return (time - 1) * g_gridStep;
}

int PathXToTime(int x)
{
    return x / g_gridStep + 1;
}

CString PathTimeLabel(int x)
{
    CString label;
    label.Format("%ds", PathXToTime(x));
    return label;
}
