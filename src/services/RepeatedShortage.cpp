#include "services/RepeatedShortage.h"

#include "services/MessageBoxes.h"

void CRepeatedShortage::Failed(CWnd* owner)
{
    if (m_reported) {
        return;
    }
    // Noted first: the box's own repaints fail again while it is open.
    m_reported = true;
    ShowOutOfMemoryMessage(owner);
}
