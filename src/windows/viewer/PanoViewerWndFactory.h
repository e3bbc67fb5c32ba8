#pragma once

#include "panorama/ViewerWindowFactory.h"

// Makes the toolkit windows of panorama viewers (CPanoViewerWnd).
class CPanoViewerWndFactory final : public CViewerWindowFactory {
public:
    std::unique_ptr<CViewerWindow> CreateViewerWindow(CPanoViewer& viewer, CWnd* parent, const CRect& rect) override;

    // One shared instance; it has no state.
    static CPanoViewerWndFactory& Instance();
};
