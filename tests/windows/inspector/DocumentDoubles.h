/*
 * Supplies an open document for dialogs under test without a running application. The service
 * doubles mostly return empty values or do nothing; only the image folder and the skin window
 * carry state that can be looked at. The document double owns them all along with the project, and
 * ties them together in one context that is handed to the code under test. Its constructor fills
 * the project with three scenes and keeps their image paths for the tests to compare with.
 */
#pragma once

// The open document as the inspector's dialogs reach it: a project of
// scenes whose pictures are files of a scratch folder, remembered folders,
// and a skin window of 800 x 600.
#include "editing/DocumentContext.h"
#include "projectfiles/ProjectFileServices.h"
#include "services/CommandChecks.h"
#include "services/FolderServices.h"
#include "services/MainWindowServices.h"
#include "skin/WindowElement.h"
#include "surface/DefaultVisitor.h"
#include "tests/projectfiles/ProjectTestServices.h"
#include "tests/support/SkinTestSupport.h"
#include "tourproject/TourProject.h"

class CTestFiles : public CProjectFileServices {
public:
    CTestFiles()
    {
        size.width = 800;
        size.height = 600;
        // The window is given the address of the size member, which is declared before it and
        // therefore outlives it.
        window.SetCanvas(&size);
    }
    CWindowElement& GetSkinWindow() override { return window; }
    CString GetMapFilePath() const override { return {}; }
    int GetTimelineWidth() const override { return 0; }
    // There is no codec to return a reference to, so a call ends the test process at once.
    CPasswordCodec& GetPasswordCodec() override { std::abort(); }
    void ClearSkinSelection() override {}
    void SetSkinElementFlags(const CSkinElementFlags&) override {}
    void ReleaseProjectObjects() override {}
    void ResetTimeline(CDrawing&) override {}
    void SetSpecialPath(CPathTrack*) override {}
    void EnsureTimelineRows(int) override {}
    void EnsureTimelineWidth(int) override {}
    void ActivatePathSelectTool() override {}
    void LoadMapImage(const CString&) override {}
    void RefreshSceneList() override {}

    CSizeOnlyCanvas size;
    CWindowElement window;
};

class CTestFolders : public CFolderServices {
public:
    CString GetImageFolder() const override { return imageFolder; }
    // Keeps the string exactly as passed, so a test can read back what a dialog asked to be
    // remembered.
    void SetImageFolder(const CString& filePath) override { imageFolder = filePath; }
    CString GetSoundFolder() const override { return {}; }
    void SetSoundFolder(const CString&) override {}
    CString GetProjectFolder() const override { return {}; }
    CString GetSkinFolder() const override { return {}; }
    CString GetOutputFolder() const override { return {}; }
    void SetOutputFolder(const CString&) override {}
    CString GetHelpFile() const override { return {}; }

    CString imageFolder;
};

class CTestMainWindow : public CMainWindowServices {
public:
    // Code that asks for the main window gets null here and has to cope with that.
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 0; }
    int GetExtraHeight() const override { return 0; }
    void SetStatusText(const CString&) override {}
};

// Hall (sphere, blue), Lobby (flat, green), a second Hall (cylinder, red).
class CTestDocument {
public:
    CTestDocument()
    {
        // Two scenes share the name Hall, so only the image path tells them apart.
        hall = Add(0, "hall.png", "Hall", 0xFF0000);
        lobby = Add(2, "lobby.png", "Lobby", 0x00FF00);
        hall2 = Add(1, "hall2.png", "Hall", 0x0000FF);
    }

    CString Add(int kind, const char* file, const char* name, COLORREF color)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imageType = FromFileValue<EProjectionKind>(kind);
        scene->imagePath = pictures.Picture(file, 160, 80, color);
        scene->sceneName = name;
        // Ownership passes to the project and the local pointer is empty after the move, so the
        // path is read through the record that AddScene returns.
        return project.AddScene(std::move(scene))->imagePath;
    }

    CScratchFiles pictures;
    CTourProject project;
    CTestMainWindow mainWindow;
    CTestFolders folders;
    CCommandChecks checks;
    CDefaultVisitor visitor;
    CTestFiles files;
    // Members are initialised in the order of declaration, so the context has to stay below the
    // objects it is built from.
    CDocumentContext context{project, mainWindow, folders, checks, visitor, files};
    CString hall, lobby, hall2;
};
