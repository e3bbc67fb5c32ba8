/*
 * Lets the out-of-memory box through once per notice object and drops later reports.
 */
#include "editing/OutOfMemoryNotice.h"

#include "services/MessageBoxes.h"

void COutOfMemoryNotice::Report()
{
    if (m_reported) {
        return;
    }
    // Set before the box opens, so a repaint while it is up cannot open a second one.
    m_reported = true;
    ShowOutOfMemoryMessage();
}
