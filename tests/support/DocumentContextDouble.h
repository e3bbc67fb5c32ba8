#pragma once

// A document context over doubles, for the code that the workspace hands
// one: a project of the test's own, a main window without extra room, fixed
// folders, the command checks, the application's commands over recorded
// page operations, a visitor that answers true, and a skin
// window on a 400 x 300 canvas whose design view draws `skinDrawing`. The
// page operations of the file services do nothing; the skin flags are
// kept, and a test may give the files a recent-files list, a password
// codec and a help page of its own.
#include "editing/CommandTable.h"
#include "editing/DocumentContext.h"
#include "projectfiles/ProjectFileServices.h"
#include "projectfiles/SkinElementFlags.h"
#include "services/CommandChecks.h"
#include "services/FolderServices.h"
#include "services/MainWindowServices.h"
#include "services/PasswordCodec.h"
#include "services/RecordingLauncher.h"
#include "skin/WindowElement.h"
#include "surface/DefaultVisitor.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "tests/support/EditorPagesRecorder.h"
#include "tests/support/SizeOnlyCanvas.h"
#include "tourproject/TourProject.h"

#include <memory>

class CDocumentContextDouble {
public:
    CDocumentContextDouble()
    {
        skinSurface.SetDrawing(&skinDrawing);
        skinSurface.SetView(&skinView);
        skinSurface.SetCanvasObject(&files.window);
        skinView.SetSurface(&skinSurface);
        skinView.SetWnd(&skinCanvas);
        skinCanvas.SetSurface(&skinSurface);
        files.window.SetCanvas(&skinCanvas);
    }
    CDocumentContextDouble(const CDocumentContextDouble&) = delete;
    CDocumentContextDouble& operator=(const CDocumentContextDouble&) = delete;

    class CMainWindow : public CMainWindowServices {
    public:
        CWnd* GetMainWindow() override { return nullptr; }
        int GetExtraWidth() const override { return 0; }
        int GetExtraHeight() const override { return 0; }
        void SetStatusText(const CString&) override {}
    };

    class CFolders : public CFolderServices {
    public:
        CString GetImageFolder() const override { return "/tmp"; }
        void SetImageFolder(const CString&) override {}
        CString GetSoundFolder() const override { return "/tmp"; }
        void SetSoundFolder(const CString&) override {}
        CString GetProjectFolder() const override { return "/tmp"; }
        CString GetSkinFolder() const override { return "/tmp"; }
        CString GetOutputFolder() const override { return outputFolder; }
        void SetOutputFolder(const CString& filePath) override { outputFolder = filePath; }
        CString GetHelpFile() const override { return helpFile; }

        CString helpFile;
        // The output folder; the page path last given, as given.
        CString outputFolder = "/tmp";
    };

    class CFiles : public CProjectFileServices {
    public:
        CWindowElement& GetSkinWindow() override { return window; }
        CString GetMapFilePath() const override { return {}; }
        int GetTimelineWidth() const override { return 0; }
        CPasswordCodec& GetPasswordCodec() override { return otherCodec ? *otherCodec : codec; }
        CString GetRecentFilesPath() const override
        {
            return configPath.IsEmpty() ? CProjectFileServices::GetRecentFilesPath() : configPath;
        }
        void ClearSkinSelection() override {}
        void SetSkinElementFlags(const CSkinElementFlags& value) override { flags = value; }
        void ReleaseProjectObjects() override {}
        void ResetTimeline(CDrawing&) override {}
        void SetSpecialPath(CPathTrack*) override {}
        void EnsureTimelineRows(int) override {}
        void EnsureTimelineWidth(int) override {}
        void ActivatePathSelectTool() override {}
        void LoadMapImage(const CString&) override {}
        void RefreshSceneList() override {}

        CWindowElement window;
        CPasswordCodec codec{"/nonexistent"};
        std::unique_ptr<CPasswordCodec> otherCodec;
        CString configPath;
        CSkinElementFlags flags;
    };

    CTourProject project;
    CMainWindow mainWindow;
    CFolders folders;
    CCommandChecks checks;
    CDefaultVisitor visitor;
    CFiles files;
    // The application's commands over recorded page operations: what a page
    // asks of them after a placement.
    CEditorPagesRecorder pages;
    CRecordingLauncher launcher;
    CCommandTable commands{checks, project, pages, launcher, folders};
    CDocumentContext context{project, mainWindow, folders, checks, visitor, files, &commands};

    CDrawing skinDrawing;
    CSizeOnlyCanvas skinCanvas;
    CDesignSurface skinSurface;
    CDesignView skinView;
};
