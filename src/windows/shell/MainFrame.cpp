/*
 * Builds the main window and keeps it maximised. CreateFrame finds the menu and creates the
 * window; OnCreate then adds the workspace host, the tool bar and the status bar in turn and gives
 * up at the first part that fails. Later events are mostly handed on: focus to the host, language
 * commands to the language manager, and the question about unsaved changes to the application.
 */
#include "windows/shell/MainFrame.h"

#include "layout/ExtraRoom.h"
#include "services/CommandIds.h"
#include "services/LanguageManager.h"
#include "ui/CreateStruct.h"
#include "ui/ResourceSource.h"
#include "windows/shell/ShellResourceIds.h"
#include "windows/shell/SplashWnd.h"
#include "windows/shell/TourEditorApp.h"

#include <wx/frame.h>
#include <wx/iconbndl.h>

#include <algorithm>

namespace {

constexpr int kButtonCount = 9;
// The entry at this index gets neither a check style nor a caption.
constexpr int kSeparatorIndex = 6;
constexpr COLORREF kTransparent = RGB(255, 0, 255);
const CSize kButtonSize(42, 54); // the picture plus 10 across and 22 down for the caption
const CSize kImageSize(32, 32);

void FillImageList(CImageList& list, int bitmapId)
{
    // A missing picture leaves the buttons without one.
    if (list.Create(kImageSize.cx, kImageSize.cy, 6))
        list.Add(CUiBitmap::Load(bitmapId), kTransparent);
}

} // namespace

CMainFrame::CMainFrame(CLanguageManager& languages, CDocumentOwner& owner) : m_languages(languages), m_host(owner)
{
    Commands().OnRange(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST, [this](int id) { OnLanguageCommand(id); });
    // The item of the running language stays checked whichever is chosen.
    Commands().OnUpdateRange(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST, [this](CCmdUI& ui) {
        // The item's offset in the range is the language's number: with a first id of 2048, item
        // 2050 is checked when ReadLastStartup answers 2.
        ui.SetCheck(ui.GetID() - ID_LANGUAGE_FIRST == m_languages.ReadLastStartup());
    });
}

bool CMainFrame::CreateFrame(const CString& title, const CRect& rect)
{
    const CMenuTemplate* menu = FindMenuTemplate(IDR_MAINFRAME);
    return menu && Create(title, menu, rect);
}

bool CMainFrame::PreCreateWindow(CCreateStruct& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // This comes after the base class because it replaces the whole style, whatever the base has
    // set.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    return true;
}

int CMainFrame::OnCreate()
{
    // The host comes first, as it becomes the frame's client window. Answering -1 from here makes
    // the creation of the frame fail.
    if (!m_host.Create(this))
        return -1;
    SetClientWindow(&m_host);

    if (!m_toolBar.Create(this, TBS_TEXT, AFX_IDW_TOOLBAR) || !m_toolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    BuildToolBarPictures();
    // The captions are numbered without the separator, so this id falls one behind the index after
    // it: index 5 takes the first id plus 5, index 7 the first id plus 6.
    int text = IDS_TOOLBAR_TEXT_FIRST;
    // The smaller of the two counts keeps the loop inside a tool bar that has fewer entries than
    // expected.
    for (int index = 0; index < std::min(m_toolBar.GetCount(), kButtonCount); ++index) {
        if (index == kSeparatorIndex)
            continue;
        m_toolBar.SetButtonStyle(index, TBBS_CHECKBOX);
        m_toolBar.SetButtonText(index, LoadUiString(text++));
    }
    m_toolBar.SetSizes(kButtonSize, kImageSize);

    if (!m_statusBar.Create(this, AFX_IDW_STATUS_BAR) || !m_statusBar.SetIndicators(1))
        return -1;
    m_statusBar.SetPaneStretch(0);

    CSplashWnd::ShowSplashScreen(this);
    return 0;
}

void CMainFrame::BuildToolBarPictures()
{
    FillImageList(m_normalImages, IDB_TOOLBAR_NORMAL);
    FillImageList(m_hotImages, IDB_TOOLBAR_HOT);
    FillImageList(m_disabledImages, IDB_TOOLBAR_DISABLED);
    m_toolBar.SetImageLists(&m_normalImages, &m_hotImages, &m_disabledImages);
}

int CMainFrame::GetExtraWidth() const
{
    return ExtraWidthOf(GetWindowRect().Width());
}

int CMainFrame::GetExtraHeight() const
{
    return ExtraHeightOf(GetWindowRect().Height());
}

void CMainFrame::SetIcons(const CUiBitmap& small, const CUiBitmap& large)
{
    auto* frame = dynamic_cast<wxFrame*>(GetWx());
    if (!frame)
        return;
    wxIconBundle icons;
    for (const CUiBitmap* picture : {&small, &large}) {
        // A missing picture is left out; when both are missing, the frame keeps the icons it has.
        if (picture->IsEmpty())
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(picture->GetWx());
        icons.AddIcon(icon);
    }
    if (!icons.IsEmpty())
        frame->SetIcons(icons);
}

void CMainFrame::CloseFrame()
{
    DestroyWindow();
}

void CMainFrame::OnLanguageCommand(int commandId)
{
    m_languages.OnLanguageCommand(commandId);
}

void CMainFrame::OnSize(int type, int cx, int cy)
{
    auto* frame = dynamic_cast<wxFrame*>(GetWx());
    // Only a frame already on screen is maximised, so sizes reported while it is being built are
    // passed over. The flag is set just for the length of the Maximize call and turns away a size
    // event that arrives from inside it.
    if (type != SIZE_RESTORED || !frame || !frame->IsShown() || m_maximising)
        return;
    // Asked again at every restore; without a window manager nothing comes of it.
    m_maximising = true;
    frame->Maximize();
    m_maximising = false;
}

void CMainFrame::OnSetFocus()
{
    m_host.SetFocus();
}

void CMainFrame::OnClose()
{
    // Without an application object there is nobody to ask about changes, and the frame closes at
    // once.
    CTourEditorApp* app = CTourEditorApp::Get();
    if (!app || app->PromptSaveChanges())
        CloseFrame();
}
