#pragma once

#include "windows/common/CaptionLabel.h"
#include "windows/pages/DocumentPage.h"
#include "windows/publish/HtmlViewer.h"

#include <memory>

// The preview page (template 208): its caption over control 1226, and,
// between ShowPage and CloseBrowser, a browser over control 1176 showing the
// page a preview wrote. Every preview gets a new browser.
class CPreviewPage : public CDocumentPage {
public:
    explicit CPreviewPage(CDocumentContext& context);
    ~CPreviewPage() override;

    // The caption is subclassed and widened, the browser's place grown by
    // the main window's extra room (once: ShowPage uses it as it is).
    bool OnInitDialog() override;
    // A new browser over 1176, loading the page at `path`; the caller has
    // closed the one before. Without a web engine the caption says so.
    void ShowPage(const CString& path);
    // Destroys the browser, if any.
    void CloseBrowser();

    // The browser shown now, or null.
    CHtmlViewer* GetBrowser() const { return m_browser.get(); }

protected:
    void OnDestroy() override;

private:
    CCaptionLabel m_caption;
    std::unique_ptr<CHtmlViewer> m_browser;
};
