#pragma once

#include "services/PathCursorListener.h"
#include "windows/pages/TourPathPage.h"

// The application's listener of the tour-path viewer's playback: every
// position it reports (milliseconds, -1 when playback stopped) moves the
// tour-path page's time cursor.
class CPathCursorCallback : public CPathCursorListener {
public:
    explicit CPathCursorCallback(CTourPathPage& page) : m_page(page) {}

    void OnPlayPosition(int milliseconds) override { m_page.ShowPlayPosition(milliseconds); }

private:
    CTourPathPage& m_page;
};
