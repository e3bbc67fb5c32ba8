/*
 * Computes scrolling and edge moves for one axis at a time; nothing is moved here.
 */
#include "editing/SkinCanvasScroll.h"

#include <algorithm>

CSkinScrollFit FitSkinScroll(int position, int windowSize, int canvasSize)
{
    CSkinScrollFit fit;
    // A 500 pixel window on a 400 pixel canvas gives range 140; position 200 then returns to 140
    // and scrolled is 60.
    fit.range = std::max(0, windowSize - canvasSize + kSkinCanvasMargin);
    fit.position = std::clamp(position, 0, fit.range);
    fit.scrolled = position - fit.position;
    return fit;
}

CSkinEdgeStep StepSkinWindowEdge(int start, int end, int delta, int range, int position)
{
    CSkinEdgeStep step;
    step.end = end;
    if (end + delta - start <= kSkinWindowMinimum)
        return step;
    step.resized = true;
    step.end = end + delta;
    // With delta -30 at position 20, only 20 is scrolled back.
    if (delta < 0 && range > 0)
        step.scrolledBack = std::min(-delta, std::max(position, 0));
    return step;
}
