/*
 * Formats a picture's file size and pixel dimensions as text.
 */
#include "editing/SceneDetailsText.h"

CString FileSizeText(float kilobytes)
{
    CString text;
    // The cast truncates, so 1.9 gives "1", while 0.123 takes the other branch and gives "0.12".
    if (kilobytes >= 1 || kilobytes == 0) {
        text.Format("%d", static_cast<int>(kilobytes));
    } else {
        text.Format("%.2g", static_cast<double>(kilobytes));
    }
    return text;
}

CString ImageSizeText(int width, int height)
{
    CString text;
    text.Format("%d*%d", width, height);
    return text;
}
