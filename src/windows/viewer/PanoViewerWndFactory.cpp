/*
 * Creates a viewer's window and passes ownership to the caller, or returns null when creation
 * fails.
 */
#include "windows/viewer/PanoViewerWndFactory.h"

#include "windows/viewer/PanoViewerWnd.h"

std::unique_ptr<CViewerWindow> CPanoViewerWndFactory::CreateViewerWindow(CPanoViewer& viewer, CWnd* parent,
                                                                         const CRect& rect)
{
    auto window = std::make_unique<CPanoViewerWnd>(viewer);
    if (!window->Create(parent, rect)) {
        // The unusable window object is destroyed on this return.
        return nullptr;
    }
    return window;
}

CPanoViewerWndFactory& CPanoViewerWndFactory::Instance()
{
    // Built on the first call.
    static CPanoViewerWndFactory factory;
    return factory;
}
