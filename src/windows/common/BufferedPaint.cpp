/*
 * Turns a failed bitmap creation into the same bad_alloc that the drawing may throw, so one
 * handler covers both and nothing is blitted.
 */
#include "windows/common/BufferedPaint.h"

#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "ui/WindowPaint.h"

#include <new>

void CBufferedPaint::Paint(CWindowPaint& paint, CSize client, const std::function<void(CDC&)>& draw)
{
    if (client.cx <= 0 || client.cy <= 0) {
        return;
    }
    try {
        CBitmap frame;
        if (!frame.CreateCompatibleBitmap(nullptr, client.cx, client.cy)) {
            throw std::bad_alloc();
        }
        {
            // Destroyed before the blit reads the frame.
            CDC dc(frame);
            draw(dc);
        }
        paint.Blit(frame.GetSurface());
    } catch (const std::bad_alloc&) {
        m_shortage.Report();
    }
}
