#pragma once

#include "editing/RecentProjectList.h"
#include "ui/BitmapButton.h"
#include "windows/common/PaneDialog.h"

#include <vector>

class CFileCommandHost;

// The wizard's page for opening an existing project (template 166): the
// recent projects by file name, newest first; choosing one puts its full
// path into the path edit, as does the browse button with the open dialog
// (which also makes its folder the project folder).
class COpenProjectWizardPage : public CPaneDialog {
public:
    explicit COpenProjectWizardPage(CFileCommandHost& host);

    const std::vector<CRecentProject>& GetRecentProjects() const { return m_recent; }
    CString GetProjectPath() const;

protected:
    bool OnInitDialog() override;

private:
    void OnPathChanged();
    void OnBrowse();

    CFileCommandHost& m_host;
    CBitmapButton m_browse;
    std::vector<CRecentProject> m_recent;
};
