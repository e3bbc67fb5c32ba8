#pragma once

#include "editing/CommandTable.h"
#include "editing/DocumentOwner.h"
#include "panorama/PanoViewer.h"
#include "panorama/PanoViewerHolder.h"
#include "projectfiles/SkinElementFlags.h"
#include "services/CommandChecks.h"
#include "services/FolderServices.h"
#include "services/MainWindowServices.h"
#include "services/PasswordCodec.h"
#include "services/RecordingLauncher.h"
#include "surface/DefaultVisitor.h"
#include "tourproject/TourProject.h"
#include "windows/shell/WorkspacePages.h"
#include "windows/viewer/PanoViewerWndFactory.h"

#include <memory>

// The application as a workspace sees it: a project, check flags, a
// visitor and the commands (over the pages of the workspace the test gives)
// of its own, path viewers, no main window, empty folders, a password codec
// whose key goes into `keyFolder`, and the skin flags last set.
class CDocumentOwnerDouble : public CDocumentOwner, public CMainWindowServices, public CFolderServices {
public:
    explicit CDocumentOwnerDouble(CString keyFolder = "/tmp/qm_owner_double_key") : m_keyFolder(std::move(keyFolder)) {}

    CTourProject& GetProject() override { return project; }
    CMainWindowServices& GetMainWindowServices() override { return *this; }
    CFolderServices& GetFolderServices() override { return *this; }
    CCommandChecks& GetCommandChecks() override { return checks; }
    CSkinElementVisitor& GetVisitor() override { return visitor; }
    CToolSelector& GetToolSelector() override { return commands; }
    CPanoViewer& GetSceneViewer() override { return sceneViewer; }
    CPanoViewer& GetPathViewer() override { return pathViewer; }
    CPanoViewerHolder& GetViewerHolder() override { return viewerHolder; }
    CPasswordCodec& GetPasswordCodec() override
    {
        if (!codec) {
            codec = std::make_unique<CPasswordCodec>(m_keyFolder);
        }
        return *codec;
    }
    void SetSkinElementFlags(const CSkinElementFlags& value) override
    {
        flags = value;
        ++flagsSet;
    }

    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 0; }
    int GetExtraHeight() const override { return 0; }
    void SetStatusText(const CString&) override {}

    CString GetImageFolder() const override { return {}; }
    void SetImageFolder(const CString&) override {}
    CString GetSoundFolder() const override { return {}; }
    void SetSoundFolder(const CString&) override {}
    CString GetProjectFolder() const override { return {}; }
    CString GetSkinFolder() const override { return {}; }
    CString GetOutputFolder() const override { return {}; }
    void SetOutputFolder(const CString&) override {}
    CString GetHelpFile() const override { return {}; }

    CTourProject project;
    CCommandChecks checks;
    CDefaultVisitor visitor;
    // The application's commands over the pages of `workspace`, which the
    // test sets when it has one.
    CWorkspaceDlg* workspace = nullptr;
    CWorkspacePages pages{[this] { return workspace; }};
    CRecordingLauncher launcher;
    CCommandTable commands{checks, project, pages, launcher, *this};
    CPanoViewer sceneViewer{CPanoViewerWndFactory::Instance()};
    CPanoViewer pathViewer{CPanoViewerWndFactory::Instance()};
    CPanoViewerHolder viewerHolder{CPanoViewerWndFactory::Instance()};
    std::unique_ptr<CPasswordCodec> codec;
    CSkinElementFlags flags;
    int flagsSet = 0;

private:
    CString m_keyFolder;
};
