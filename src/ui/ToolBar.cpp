/*
 * Keeps one record per button in m_buttons and builds the tools of a wxToolBar from those records.
 * Most setters change a record and call Rebuild, which removes the toolkit's tools and adds them
 * again, so a state has to be in the records to survive. ReadToggles copies the user's check
 * states there, and UpdateButtons writes the answers of the owner's route to both the record and
 * the tool. Create must come before LoadToolBar, which fails without a window.
 */
#include "ui/ToolBar.h"

#include "ui/ImageList.h"
#include "ui/ResourceSource.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/frame.h>
#include <wx/toolbar.h>

namespace {

// Gives a fully transparent picture for a button that has none. Each side is at least 1, because a
// wxImage without width or height is not valid: a size of 0 x 15 gives a 1 x 15 picture.
wxBitmap Blank(CSize size)
{
    wxImage image(std::max(size.cx, 1), std::max(size.cy, 1));
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), 0);
    return wxBitmap(image);
}

// A null list gives a bitmap that is not ok. Rebuild replaces such a normal picture with a blank
// one and passes such a disabled picture on as it is.
wxBitmap Picture(const CImageList* list, int index)
{
    CUiBitmap bitmap = list ? list->GetBitmap(index) : CUiBitmap();
    return bitmap.GetWx();
}

// A command's string holds its status-bar prompt, then "\n" and its tip.
CString TipOf(int commandId)
{
    const CString text = LoadUiString(commandId);
    const int newline = text.Find('\n');
    // In "Open a file\nOpen" the newline is at 11, so the tip starts at 12 and is "Open". A string
    // without a newline has no tip.
    return newline < 0 ? CString() : text.Mid(newline + 1);
}

CString PromptOf(int commandId)
{
    const CString text = LoadUiString(commandId);
    const int newline = text.Find('\n');
    // Without a newline the whole string is the prompt.
    return newline < 0 ? text : text.Left(newline);
}

} // namespace

bool CToolBar::Create(CWnd* owner, unsigned style, int id)
{
    if (HasWindow() || !owner || !owner->GetWx())
        return false;
    long wxStyle = wxTB_FLAT | wxTB_NODIVIDER;
    wxStyle |= (style & TBS_VERTICAL) ? wxTB_VERTICAL : wxTB_HORIZONTAL;
    if (style & (TBS_TEXT | TBS_LIST))
        wxStyle |= wxTB_TEXT;
    if (style & TBS_LIST)
        wxStyle |= wxTB_HORZ_LAYOUT;
    auto* bar = new wxToolBar(owner->GetWx(), ToWxId(id), wxDefaultPosition, wxDefaultSize, wxStyle);
    if (auto* frame = dynamic_cast<wxFrame*>(owner->GetWx()))
        frame->SetToolBar(bar);
    m_owner = owner;
    // This comes before the Bind calls below, because attaching makes a new hook and the handlers
    // must hold that one. With false, painting, sizing and scrolling stay with the toolkit's own
    // handlers.
    AttachOwned(bar, false);
    bar->Bind(wxEVT_IDLE, [hook = HookToken()](wxIdleEvent& e) {
        if (hook->wnd)
            static_cast<CToolBar*>(hook->wnd)->UpdateButtons();
        e.Skip();
    });
    // A click toggles a check button before the command goes on to the owner.
    bar->Bind(wxEVT_TOOL, [hook = HookToken()](wxCommandEvent& e) {
        if (hook->wnd)
            static_cast<CToolBar*>(hook->wnd)->ReadToggles();
        e.Skip();
    });
    return true;
}

bool CToolBar::LoadToolBar(int id)
{
    const CToolbarTemplate* found = FindToolbarTemplate(id);
    return found && LoadToolBar(*found);
}

bool CToolBar::LoadToolBar(const CToolbarTemplate& toolbar)
{
    if (!HasWindow())
        return false;
    m_buttons.clear();
    int image = 0;
    for (const CToolbarButtonTemplate& b : toolbar.buttons) {
        Button button;
        button.id = b.commandId;
        if (b.commandId == 0) {
            button.style = TBBS_SEPARATOR;
        } else {
            button.text = b.text;
            button.tip = TipOf(b.commandId);
            // Separators use up no picture: a button, a separator and a button get the image
            // indexes 0, -1 and 1.
            button.image = image++;
        }
        m_buttons.push_back(button);
    }
    if (toolbar.buttonSize.cx > 0 && toolbar.buttonSize.cy > 0)
        m_imageSize = toolbar.buttonSize;
    Rebuild();
    return true;
}

void CToolBar::SetImageLists(const CImageList* normal, const CImageList* hot, const CImageList* disabled)
{
    m_normal = normal;
    m_hot = hot;
    m_disabled = disabled;
    // A null or empty list leaves the picture size as it was.
    if (normal && normal->GetImageCount() > 0)
        m_imageSize = normal->GetImageSize();
    Rebuild();
}

void CToolBar::SetButtonStyle(int index, unsigned style)
{
    if (index < 0 || index >= GetCount())
        return;
    // Rebuild sets the checks from the records, so the live states are read into them first.
    ReadToggles();
    m_buttons[static_cast<size_t>(index)].style = style;
    Rebuild();
}

unsigned CToolBar::GetButtonStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].style : TBBS_BUTTON;
}

void CToolBar::SetButtonText(int index, const CString& text)
{
    if (index < 0 || index >= GetCount())
        return;
    ReadToggles();
    m_buttons[static_cast<size_t>(index)].text = text;
    Rebuild();
}

CString CToolBar::GetButtonText(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].text : CString();
}

void CToolBar::SetButtonTip(int index, const CString& tip)
{
    if (index < 0 || index >= GetCount())
        return;
    Button& button = m_buttons[static_cast<size_t>(index)];
    button.tip = tip;
    // The tip of a live tool can be changed in place, without a rebuild; the record keeps it for
    // the next one.
    if (auto* bar = dynamic_cast<wxToolBar*>(GetWx()); bar && button.style != TBBS_SEPARATOR) {
        bar->SetToolShortHelp(ToWxId(button.id), ToWx(tip));
    }
}

void CToolBar::SetSizes(CSize button, CSize image)
{
    if (image.cx > 0 && image.cy > 0)
        m_imageSize = image;
    Rebuild();
}

int CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(int id) const
{
    for (int i = 0; i < GetCount(); ++i) {
        // Separators carry id 0, so a search for 0 gives -1 and not the first separator.
        if (m_buttons[static_cast<size_t>(i)].id == id && id != 0)
            return i;
    }
    return -1;
}

// Asks the live tool and not the record. GetItemID gives 0 for a separator and for an index out of
// range, so the test of id covers both.
bool CToolBar::IsButtonChecked(int index) const
{
    auto* bar = dynamic_cast<wxToolBar*>(GetWx());
    const int id = GetItemID(index);
    return bar && id && GetButtonStyle(index) == TBBS_CHECKBOX && bar->GetToolState(ToWxId(id));
}

bool CToolBar::IsButtonEnabled(int index) const
{
    auto* bar = dynamic_cast<wxToolBar*>(GetWx());
    const int id = GetItemID(index);
    return bar && id && bar->GetToolEnabled(ToWxId(id));
}

void CToolBar::ReadToggles()
{
    auto* bar = dynamic_cast<wxToolBar*>(GetWx());
    if (!bar)
        return;
    for (Button& button : m_buttons) {
        // A record without a tool in the bar keeps the state it had.
        if (button.style == TBBS_CHECKBOX && bar->FindById(ToWxId(button.id)))
            button.checked = bar->GetToolState(ToWxId(button.id));
    }
}

// Makes the tools anew from the records. The picture size is set before tools are added, Realize
// must follow the last AddTool for the bar to show them, and the enabled and checked states are
// put back at the end because new tools start enabled and unchecked.
void CToolBar::Rebuild()
{
    auto* bar = dynamic_cast<wxToolBar*>(GetWx());
    if (!bar)
        return;
    bar->ClearTools();
    bar->SetToolBitmapSize(wxSize(m_imageSize.cx, m_imageSize.cy));
    for (const Button& button : m_buttons) {
        if (button.style == TBBS_SEPARATOR) {
            bar->AddSeparator();
            continue;
        }
        wxBitmap normal = Picture(m_normal, button.image);
        if (!normal.IsOk())
            normal = Blank(m_imageSize);
        const wxItemKind kind = button.style == TBBS_CHECKBOX ? wxITEM_CHECK : wxITEM_NORMAL;
        bar->AddTool(ToWxId(button.id), ToWx(button.text), normal, Picture(m_disabled, button.image), kind,
                     ToWx(button.tip), ToWx(PromptOf(button.id)));
    }
    bar->Realize();
    for (const Button& button : m_buttons) {
        if (button.style == TBBS_SEPARATOR)
            continue;
        bar->EnableTool(ToWxId(button.id), button.enabled);
        if (button.style == TBBS_CHECKBOX)
            bar->ToggleTool(ToWxId(button.id), button.checked);
    }
}

void CToolBar::UpdateButtons()
{
    auto* bar = dynamic_cast<wxToolBar*>(GetWx());
    if (!bar || !m_owner)
        return;
    for (Button& button : m_buttons) {
        if (button.style == TBBS_SEPARATOR || !bar->FindById(ToWxId(button.id)))
            continue;
        const CCmdUI ui = m_owner->RouteUpdate(button.id);
        // A state that the route leaves unset stays as it is. The tool is touched on a change
        // alone, since this runs at every idle event and needless calls would redraw the bar.
        if (ui.Enabled() && *ui.Enabled() != button.enabled) {
            button.enabled = *ui.Enabled();
            bar->EnableTool(ToWxId(button.id), button.enabled);
        }
        if (ui.Checked() && button.style == TBBS_CHECKBOX) {
            button.checked = *ui.Checked();
            if (bar->GetToolState(ToWxId(button.id)) != button.checked)
                bar->ToggleTool(ToWxId(button.id), button.checked);
        }
    }
}
