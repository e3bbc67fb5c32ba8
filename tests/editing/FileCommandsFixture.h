#pragma once

// The application, its windows and its pages as the file commands see
// them: file dialogs answered from a script, the wizard's choice set by the
// test, a record of every page operation, and the workspace's file
// services of a document double, with a config.xml of the test's own. The
// English library is loaded and a scripted presenter answers the boxes.
#include "editing/FileCommandHost.h"
#include "editing/FileDialogRequest.h"
#include "editing/ProjectFileCommands.h"
#include "projectfiles/ProjectFileServices.h"
#include "services/WorkspaceSync.h"
#include "tests/editing/EditingTestSupport.h"
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class CScriptedFileHost : public CFileCommandHost, public CWorkspaceSync {
public:
    explicit CScriptedFileHost(CProjectFileServices& services) : m_services(services) {}

    CString AskFilePath(const CFileDialogRequest& request) override
    {
        requests.push_back(request);
        calls.push_back(request.open ? "open dialog" : "save dialog");
        if (paths.empty())
            return {};
        const CString path = paths.front();
        paths.pop_front();
        return path;
    }
    CNewProjectChoice RunWizard(bool fromCommand) override
    {
        calls.push_back(fromCommand ? "wizard from the command" : "wizard at start-up");
        return choice;
    }
    CProjectFileServices& GetFileServices() override { return m_services; }
    CWorkspaceSync& GetWorkspaceSync() override { return *this; }
    void BeginModelSync() override { ++begun; }
    void EndModelSync() override { ++ended; }

    CString GetProjectFolder() const override { return projectFolder; }
    void SetProjectFolder(const CString& filePath) override { projectFolder = GetFolder(filePath); }
    CString GetSkinFolder() const override { return skinFolder; }
    CString GetOutputFolder() const override { return outputFolder; }
    void SetTitle(const CString& name) override { title = name; }
    void SetStatusText(const CString& text) override { status = text; }
    void ShowSkinPage() override { calls.push_back("ShowSkinPage"); }
    void ShowSceneListPage() override { calls.push_back("ShowSceneListPage"); }
    void ActivateSkinSelectTool() override { calls.push_back("ActivateSkinSelectTool"); }
    void SelectSkinTool() override { calls.push_back("SelectSkinTool"); }
    void RedrawSkin() override { calls.push_back("RedrawSkin"); }
    void UpdatePublishPage() override { ++publishPageUpdates; }

    std::deque<CString> paths; // the dialogs' answers in turn; none: cancelled
    std::vector<CFileDialogRequest> requests;
    CNewProjectChoice choice;
    std::vector<std::string> calls;
    CString projectFolder = "/projects";
    CString skinFolder = "/skins";
    CString outputFolder = "/output";
    CString title = "(none)";
    CString status;
    int begun = 0;
    int publishPageUpdates = 0;
    int ended = 0;

private:
    static CString GetFolder(const CString& path) { return path.Left(path.ReverseFind('/')); }

    CProjectFileServices& m_services;
};

// The commands over a project of their own in a scratch folder with
// "tours/" for projects and "media/" for pictures.
struct FileCommandsFixture {
    FileCommandsFixture()
    {
        services.configPath = CString(folder.Write("config.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                                 "<Settings><FileMRU/></Settings>\n"));
        folder.MakeFolder("tours");
        folder.MakeFolder("media");
        host.projectFolder = CString(folder / "tours");
        host.skinFolder = CString(folder.MakeFolder("skins"));
        host.outputFolder = CString(folder / "output");
    }

    CString Tour(const std::string& name) const { return CString(folder / ("tours/" + name)); }
    // A copy of a picture of the test data in "media/".
    CString Media(const std::string& name, const std::string& source = "codecs/png_palette.png") const
    {
        std::filesystem::copy_file(std::string(QM_TEST_DATA_DIR) + "/" + source, folder / ("media/" + name),
                                   std::filesystem::copy_options::overwrite_existing);
        return CString(folder / ("media/" + name));
    }
    // The new project of the wizard's choice, from the blank skin.
    void MakeNewProject(const CString& path)
    {
        host.choice = CNewProjectChoice();
        host.choice.way = CNewProjectChoice::EWay::NewFromSkin;
        host.choice.projectPath = path;
        ASSERT_TRUE(commands.RunNewProjectWizard(false));
        host.calls.clear();
    }

    CEnglishBoxes boxes;
    ScratchFolder folder;
    CDocumentContextDouble document;
    CTourProject& project = document.project;
    CDocumentContextDouble::CFiles& services = document.files;
    CScriptedFileHost host{services};
    CProjectFileCommands commands{project, host};
};
