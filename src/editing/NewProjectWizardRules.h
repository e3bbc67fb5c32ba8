#pragma once

#include "editing/NewProjectChoice.h"

class CWizardSkinList;
class CWnd;

// What the new-project wizard decides when its buttons are pressed, apart
// from its windows. Boxes are owned by `owner`, the wizard.
class CNewProjectWizardRules {
public:
    // At start-up the wizard cannot be cancelled, only left by its exit
    // button; from the new-project command it can be cancelled.
    explicit CNewProjectWizardRules(bool fromCommand = false) : m_fromCommand(fromCommand) {}

    bool IsFromCommand() const { return m_fromCommand; }
    void SetFromCommand(bool fromCommand) { m_fromCommand = fromCommand; }
    bool CanCancel() const { return m_fromCommand; }

    // OK on the new-from-skin tab with skin entry `selected` and the target
    // typed; true when the wizard ends with that choice. An empty, relative
    // or unwritable target, or no entry, is refused without a message; an
    // existing file is taken only when the user agrees to replace it; a skin
    // file that does not load gives EM051.
    bool AcceptNewFromSkin(const CWizardSkinList& skins, int selected, const CString& target, CWnd* owner);
    // OK on the open-existing tab: a relative path or a file that does not
    // load gives EM054; true when the wizard ends with that choice.
    bool AcceptOpenExisting(const CString& path, CWnd* owner);
    // The exit button: asks (caption 62700, text 62701, Cancel the
    // default); true, with the exit flag set, unless the user cancels.
    bool RequestExit(CWnd* owner);

    const CNewProjectChoice& GetChoice() const { return m_choice; }

    // True when the file loads as an XML project or skin document. A failure
    // of the DOM layer or another standard exception shows its own text in a
    // task-modal box; a file that is missing or not XML gives false without
    // one.
    static bool CanLoadProject(const CString& path);

private:
    bool m_fromCommand;
    CNewProjectChoice m_choice;
};
