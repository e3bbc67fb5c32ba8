#pragma once

#include "panorama/PanoViewer.h"

// Holds one more panorama viewer, created hidden, on which the tour-path
// page plays paths.
class CPanoViewerHolder {
public:
    explicit CPanoViewerHolder(CViewerWindowFactory& windows, CClock& clock = CSteadyClock::Instance())
        : m_viewer(windows, clock)
    {
    }

    // Creates the viewer at (0, 0, 33, 33) in `parent` and hides it; false
    // when the viewer could not be made.
    bool Create(CWnd* parent);
    // Plays a tour path on the held viewer.
    void PlayPath(const std::vector<std::unique_ptr<CNavigateCommand>>& keys) { m_viewer.PlayPath(keys); }

    CPanoViewer& GetViewer() { return m_viewer; }

private:
    CPanoViewer m_viewer;
};
