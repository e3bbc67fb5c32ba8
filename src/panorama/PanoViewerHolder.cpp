/*
 * Creates the held viewer, then hides it, as CPanoViewer::Create shows its window even without
 * buffers.
 */
#include "panorama/PanoViewerHolder.h"

bool CPanoViewerHolder::Create(CWnd* parent)
{
    const bool created = m_viewer.Create(parent, CRect(0, 0, 33, 33));
    m_viewer.ShowWindow(false);
    return created;
}
