#pragma once

#include "base/Rect.h"

#include <memory>

class CPanoViewer;
class CViewerWindow;
class CWnd;

// Makes the child window of a panorama viewer. The window library supplies
// the toolkit's; tests supply windows that record what they are shown.
class CViewerWindowFactory {
public:
    virtual ~CViewerWindowFactory() = default;

    // A window at `rect` in `parent`'s client area that forwards its events
    // to `viewer`; null when it cannot be made.
    virtual std::unique_ptr<CViewerWindow> CreateViewerWindow(CPanoViewer& viewer, CWnd* parent, const CRect& rect) = 0;
};
