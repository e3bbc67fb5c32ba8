#include "ui/Dialog.h"

#include "ui/DialogOwner.h"
#include "ui/ResourceSource.h"
#include "ui/TemplateControls.h"
#include "ui/WinApp.h"
#include "ui/WxId.h"
#include "ui/WxText.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace {

constexpr int kFirstCommandId = 0x8000;

long ScrollStyle(const CDialogTemplate& t)
{
    long style = 0;
    if (t.styles.count("vscroll"))
        style |= wxVSCROLL;
    if (t.styles.count("hscroll"))
        style |= wxHSCROLL;
    return style;
}

} // namespace

CDialog::CDialog(int templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::CDialog(CDialogTemplate dialogTemplate, CWnd* parent)
    : m_templateId(dialogTemplate.id),
      m_given(std::move(dialogTemplate)),
      m_parent(parent)
{
}

const CDialogTemplate* CDialog::ResolveTemplate()
{
    return m_given ? &*m_given : FindDialogTemplate(m_templateId);
}

bool CDialog::Create(CWnd* parent)
{
    const CDialogTemplate* found = ResolveTemplate();
    return found && Create(*found, parent ? parent : m_parent);
}

bool CDialog::Create(int templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_given.reset();
    return Create(parent);
}

bool CDialog::Create(const CDialogTemplate& dialogTemplate, CWnd* parent)
{
    if (HasWindow())
        return false;
    m_built = dialogTemplate;
    const CDialogTemplate& t = *m_built;
    const wxSize size(t.size.cx, t.size.cy);
    wxWindow* window = nullptr;
    if (t.styles.count("popup")) {
        auto* dialog = new wxDialog();
        if (!dialog->Create(DialogOwnerWindow(parent), ToWxId(t.id), ToWx(t.caption), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | ScrollStyle(t))) {
            delete dialog;
            return false;
        }
        dialog->SetClientSize(size);
        window = dialog;
    } else {
        if (!parent || !parent->GetWx())
            return false;
        auto* panel = new wxPanel();
        panel->Hide();
        if (!panel->Create(parent->GetWx(), ToWxId(t.id), wxPoint(0, 0), size,
                           wxTAB_TRAVERSAL | wxBORDER_NONE | ScrollStyle(t))) {
            delete panel;
            return false;
        }
        window = panel;
    }
    AttachOwned(window);
    BuildControls(window, t);
    OnInitDialog();
    return true;
}

int CDialog::DoModal()
{
    if (HasWindow())
        return -1;
    const CDialogTemplate* found = ResolveTemplate();
    if (!found)
        return -1;
    m_built = *found;
    const CDialogTemplate& t = *m_built;
    wxWindow* owner = DialogOwnerWindow(m_parent);
    auto dialog = std::make_unique<wxDialog>();
    if (!dialog->Create(owner, ToWxId(t.id), ToWx(t.caption), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE | ScrollStyle(t))) {
        return -1;
    }
    dialog->SetClientSize(wxSize(t.size.cx, t.size.cy));
    dialog->CentreOnParent();
    m_modal = dialog.get();
    m_result = -1;
    AttachOwned(dialog.get());
    BuildControls(dialog.get(), t);
    OnInitDialog();
    // OnInitDialog may already have ended the dialog.
    if (m_result == -1)
        dialog->ShowModal();
    m_modal = nullptr;
    dialog.release(); // DestroyWindow deletes it
    DestroyWindow();
    m_controls.clear();
    return m_result;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    if (m_modal) {
        if (m_modal->IsModal())
            m_modal->EndModal(result);
    } else {
        ShowWindow(SW_HIDE);
    }
}

void CDialog::BuildControls(wxWindow* window, const CDialogTemplate& t)
{
    m_controls.clear();
    for (const CControlTemplate& control : t.controls) {
        std::unique_ptr<CWnd> wrapper = CreateTemplateControl(window, control);
        wxWindow* child = wrapper->GetWx();
        // Focus notifications of edits, lists and drop lists.
        int setFocus = 0;
        int killFocus = 0;
        switch (control.kind) {
        case EControlKind::Edit:
            setFocus = EN_SETFOCUS;
            killFocus = EN_KILLFOCUS;
            break;
        case EControlKind::ComboBox:
            setFocus = CBN_SETFOCUS;
            killFocus = CBN_KILLFOCUS;
            break;
        case EControlKind::ListBox:
            setFocus = LBN_SETFOCUS;
            killFocus = LBN_KILLFOCUS;
            break;
        default: break;
        }
        if (setFocus) {
            auto notify = [hook = HookToken(), id = control.id](int code) {
                return [hook, id, code](wxFocusEvent& e) {
                    if (hook->wnd)
                        hook->wnd->RouteCommand(id, code);
                    e.Skip();
                };
            };
            child->Bind(wxEVT_SET_FOCUS, notify(setFocus));
            child->Bind(wxEVT_KILL_FOCUS, notify(killFocus));
        }
        m_controls.push_back(std::move(wrapper));
    }
    window->Bind(wxEVT_CHAR_HOOK, [hook = HookToken()](wxKeyEvent& e) {
        if (auto* dialog = static_cast<CDialog*>(hook->wnd)) {
            dialog->HandleCharHook(e);
        } else {
            e.Skip();
        }
    });
}

int CDialog::DefaultButtonId() const
{
    if (m_built) {
        for (const auto& c : m_built->controls) {
            if (c.kind == EControlKind::PushButton && c.HasStyle("default"))
                return c.id;
        }
    }
    return IDOK;
}

void CDialog::HandleCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
        RouteCommand(IDCANCEL);
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        wxWindow* focus = wxWindow::FindFocus();
        auto* text = dynamic_cast<wxTextCtrl*>(focus);
        if (dynamic_cast<wxButton*>(focus) || (text && text->IsMultiLine())) {
            event.Skip(); // the button presses itself; a multi-line edit takes the line break
            return;
        }
        const int id = DefaultButtonId();
        CWnd* button = GetDlgItem(id);
        if (!button || button->IsWindowEnabled())
            RouteCommand(id);
        return;
    }
    event.Skip();
}

bool CDialog::OnCmdMsg(const CCmdMsg& msg)
{
    if (CWnd::OnCmdMsg(msg))
        return true;
    if (msg.code == CN_COMMAND && !msg.notify && (msg.id == IDOK || msg.id == IDCANCEL)) {
        if (!msg.probe) {
            if (msg.id == IDOK)
                OnOK();
            else
                OnCancel();
        }
        return true;
    }
    if ((msg.code == CN_COMMAND || msg.code == CN_UPDATE_COMMAND_UI) && msg.id >= kFirstCommandId) {
        if (CWinApp* app = CWinApp::Current())
            return app->OnCmdMsg(msg);
    }
    return false;
}

bool CDialog::OnChildCommand(int id, int code, const CNotifyInfo* notify)
{
    RouteCommand(id, code, notify);
    return true; // a dialog's controls notify the dialog only
}

void CDialog::OnClose()
{
    RouteCommand(IDCANCEL);
}
