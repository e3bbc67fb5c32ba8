#pragma once

#include "base/CString.h"

class CPreviewPage;
class CProjectFileServices;
class CPublishController;
class CTourProject;
class CWorkspaceSync;

// One preview or publish run from the project in memory: the project is
// saved to a temporary file, read back and handed to the controller, whose
// worker the modal progress dialog watches. The worker is joined after the
// dialog ends and before the temporary file, folder and document go.
class CPublishRunner {
public:
    CPublishRunner(CPublishController& controller, CTourProject& project, CWorkspaceSync& workspace,
                   CProjectFileServices& files)
        : m_controller(controller),
          m_project(project),
          m_workspace(workspace),
          m_files(files)
    {
    }

    // False runs a preview (shown on `previewPage` when it succeeds), true a
    // publication. Answers whether the run succeeded.
    bool Run(bool publish, CPreviewPage* previewPage);

private:
    CPublishController& m_controller;
    CTourProject& m_project;
    CWorkspaceSync& m_workspace;
    CProjectFileServices& m_files;
};
