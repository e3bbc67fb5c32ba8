/*
 * Shows a page file in a browser made for it and discarded afterwards. ShowPage and CloseBrowser
 * share m_browser; the destructor and OnDestroy both end in CloseBrowser, which does nothing when
 * the browser is already gone.
 */
#include "windows/publish/PreviewPage.h"

#include "layout/ExtraRoom.h"
#include "ui/ResourceSource.h"
#include "windows/publish/PublishIds.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/WindowEdges.h"

CPreviewPage::CPreviewPage(CDocumentContext& context) : CDocumentPage(IDD_PREVIEW_PAGE, context) {}

CPreviewPage::~CPreviewPage()
{
    CloseBrowser();
}

namespace {

// The caption passes false and gets only wider, while the browser's place grows both ways. A
// missing control is passed over.
void GrowControl(CWnd& page, int id, bool vertically)
{
    if (CWnd* control = page.GetDlgItem(id)) {
        CRect rect = GetRectInParent(*control);
        GrowRectByExtraRoom(rect, true, vertically);
        control->MoveWindow(rect, true);
    }
}

} // namespace

bool CPreviewPage::OnInitDialog()
{
    CDocumentPage::OnInitDialog();
    m_caption.SubclassDlgItem(IDC_PREVIEW_CAPTION, this);
    GrowControl(*this, IDC_PREVIEW_CAPTION, false);
    GrowControl(*this, IDC_PREVIEW_BROWSER, true);
    return true;
}

void CPreviewPage::ShowPage(const CString& path)
{
    CloseBrowser();
    if (!CHtmlViewer::IsEngineAvailable()) {
        m_caption.SetWindowText(LoadUiString(IDS_NO_WEB_ENGINE));
        return;
    }
    auto browser = std::make_unique<CHtmlViewer>();
    if (!browser->CreateOverControl(IDC_PREVIEW_BROWSER, this))
        return;
    browser->Navigate(path);
    // The member takes the browser only once its view exists; a failed one goes with the local
    // pointer and GetBrowser stays null.
    m_browser = std::move(browser);
}

void CPreviewPage::CloseBrowser()
{
    if (m_browser) {
        m_browser->DestroyWindow();
        m_browser.reset();
    }
}

void CPreviewPage::OnDestroy()
{
    CDocumentPage::OnDestroy();
    CloseBrowser();
}
