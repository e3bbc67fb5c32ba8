#pragma once

#include "editing/NewProjectWizardRules.h"
#include "ui/Dialog.h"
#include "windows/shell/NewFromSkinWizardPage.h"
#include "windows/shell/OpenProjectWizardPage.h"

class CFileCommandHost;

// The new-project wizard (template 164): a tab for a new project from a
// skin and one for an existing project file, each with its page over the
// page area. Started from the new-project command (launch mode 1) it has a
// Cancel button; at start-up (launch mode 0) only its exit button, after a
// question, leaves it without a project, and Escape does nothing.
class CNewProjectWizard : public CDialog {
public:
    static constexpr int kAtStartup = 0;
    static constexpr int kFromCommand = 1;

    explicit CNewProjectWizard(CFileCommandHost& host, CWnd* parent = nullptr);

    void SetLaunchMode(int mode) { m_rules.SetFromCommand(mode == kFromCommand); }
    bool IsExitRequested() const { return GetChoice().exitRequested; }
    // 1 when the open-existing tab was confirmed, else 0.
    int GetOpenExisting() const { return GetChoice().way == CNewProjectChoice::EWay::OpenExisting ? 1 : 0; }
    CString GetSkinPath() const { return GetChoice().skinPath; }
    CString GetProjectPath() const { return GetChoice().projectPath; }
    const CNewProjectChoice& GetChoice() const { return m_rules.GetChoice(); }

    // True when the file loads as an XML project or skin document.
    static bool CanLoadProject(const CString& path) { return CNewProjectWizardRules::CanLoadProject(path); }

    CNewFromSkinWizardPage& GetNewFromSkinPage() { return m_newFromSkinPage; }
    COpenProjectWizardPage& GetOpenProjectPage() { return m_openProjectPage; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static constexpr int kNewFromSkinTab = 0;
    static constexpr int kOpenExistingTab = 1;

    void OnTabChange();
    void OnExit();
    int GetSelectedTab() const;

    CNewFromSkinWizardPage m_newFromSkinPage;
    COpenProjectWizardPage m_openProjectPage;
    CNewProjectWizardRules m_rules;
};
