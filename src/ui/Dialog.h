#pragma once

#include "base/MessageBoxPresenter.h" // IDOK, IDCANCEL, IDYES, IDNO
#include "res/ResourceTypes.h"
#include "ui/Wnd.h"

#include <memory>
#include <optional>
#include <vector>

class wxDialog;
class wxKeyEvent;

// A dialog built from a template: the base of every page, pane and dialog.
// Its controls are made at their template rectangles and reached by id
// (GetDlgItem, GetControl<T>); a member can take one over with
// SubclassDlgItem. Commands and notifications of its controls come to its
// command map; OnOK and OnCancel answer IDOK and IDCANCEL (and Enter and
// Escape), and a page turns them into no-ops by overriding them.
//
// The template comes from the resource source by id, or as a value (for
// tests and dialogs the program builds itself).
class CDialog : public CWnd {
public:
    explicit CDialog(int templateId = 0, CWnd* parent = nullptr);
    explicit CDialog(CDialogTemplate dialogTemplate, CWnd* parent = nullptr);

    // Modeless: a child window of `parent` (null: the parent given at
    // construction), hidden until shown; a top-level dialog when the
    // template has the "popup" style. False when the template is missing or
    // there is no parent window for a child.
    bool Create(CWnd* parent = nullptr);
    bool Create(int templateId, CWnd* parent);
    bool Create(const CDialogTemplate& dialogTemplate, CWnd* parent);

    // Modal: a top-level dialog over the parent's window (or the main
    // window), shown until EndDialog; returns the result given to
    // EndDialog, -1 when the dialog could not be made. The window is
    // destroyed when it ends.
    int DoModal();
    // Ends a modal dialog with `result`; hides a modeless one.
    void EndDialog(int result);
    bool IsModal() const { return m_modal != nullptr; }

    // The template the window was built from (null before).
    const CDialogTemplate* GetTemplate() const { return m_built ? &*m_built : nullptr; }
    template <typename T>
    T* GetControl(int id) const
    {
        return dynamic_cast<T*>(GetDlgItem(id));
    }

    // Own command map first; IDOK and IDCANCEL then reach OnOK and OnCancel;
    // commands (ids from 0x8000) and their update requests go on to the
    // application's command map.
    bool OnCmdMsg(const CCmdMsg& msg) override;

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

protected:
    bool OnChildCommand(int id, int code, const CNotifyInfo* notify) override;
    void OnClose() override;

private:
    const CDialogTemplate* ResolveTemplate();
    void BuildControls(wxWindow* window, const CDialogTemplate& dialogTemplate);
    void HandleCharHook(wxKeyEvent& event);
    int DefaultButtonId() const;

    int m_templateId = 0;
    std::optional<CDialogTemplate> m_given; // a template value given at construction
    std::optional<CDialogTemplate> m_built;
    CWnd* m_parent = nullptr;
    wxDialog* m_modal = nullptr;
    int m_result = -1;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
