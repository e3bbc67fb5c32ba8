#pragma once

#include "base/Size.h"
#include "editing/OutOfMemoryNotice.h"

#include <functional>

class CDC;
class CWindowPaint;

// The painting of a window through a bitmap of its client size, which is
// then shown whole. When the bitmap cannot be had, or the drawing runs out
// of memory, the frame is skipped and the shortage reported, the first time
// only, so that repaints do not open a box each.
class CBufferedPaint {
public:
    void Paint(CWindowPaint& paint, CSize client, const std::function<void(CDC&)>& draw);

private:
    COutOfMemoryNotice m_shortage;
};
