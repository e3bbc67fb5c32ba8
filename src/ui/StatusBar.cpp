/*
 * Creates a frame's status bar and reads and writes its panes. Create must succeed first and
 * refuses to run while a window is already attached; it starts with a single pane, and
 * SetIndicators sets the real number. The pane methods check the index against the current count,
 * so a bad index or a missing bar gives false, an empty string or no change.
 */
#include "ui/StatusBar.h"

#include "ui/FrameWnd.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

#include <vector>

namespace {

wxStatusBar* Bar(wxWindow* window)
{
    return dynamic_cast<wxStatusBar*>(window);
}

} // namespace

bool CStatusBar::Create(CFrameWnd* frame, int id)
{
    auto* window = frame ? dynamic_cast<wxFrame*>(frame->GetWx()) : nullptr;
    if (HasWindow() || !window)
        return false;
    wxStatusBar* bar = window->CreateStatusBar(1, wxSTB_DEFAULT_STYLE, ToWxId(id));
    if (!bar)
        return false;
    AttachOwned(bar, false);
    return true;
}

bool CStatusBar::SetIndicators(int count)
{
    auto* bar = Bar(GetWx());
    if (!bar || count < 1)
        return false;
    bar->SetFieldsCount(count);
    return true;
}

void CStatusBar::SetPaneStretch(int index)
{
    auto* bar = Bar(GetWx());
    if (!bar || index < 0 || index >= bar->GetFieldsCount())
        return;
    // A negative width marks a field that shares the leftover space. SetStatusWidths takes all
    // fields at once, so the others are passed back with their current widths.
    std::vector<int> widths(static_cast<size_t>(bar->GetFieldsCount()));
    for (int i = 0; i < bar->GetFieldsCount(); ++i)
        widths[static_cast<size_t>(i)] = i == index ? -1 : bar->GetStatusWidth(i);
    bar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
}

bool CStatusBar::SetPaneText(int index, const CString& text)
{
    auto* bar = Bar(GetWx());
    if (!bar || index < 0 || index >= bar->GetFieldsCount())
        return false;
    bar->SetStatusText(ToWx(text), index);
    return true;
}

CString CStatusBar::GetPaneText(int index) const
{
    auto* bar = Bar(GetWx());
    if (!bar || index < 0 || index >= bar->GetFieldsCount())
        return {};
    return FromWx(bar->GetStatusText(index));
}
