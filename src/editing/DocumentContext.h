#pragma once

#include "projectfiles/ProjectFileServices.h"

class CCommandChecks;
class CFolderServices;
class CMainWindowServices;
class CSkinElementVisitor;
class CToolSelector;
class CTourProject;
class CWindowElement;

// Everything of the open document that the pages, their tools and dialogs
// reach: the project, the application's main-window and folder services,
// the check flags of the tool commands, the application's element visitor
// (handed every element placed or deleted), and the workspace's file
// services, through which the skin page's window element is found, and the
// application's return to a page's select tool (none in tests that do
// without). The
// workspace makes one and hands it by reference to every page at
// construction; nothing is owned, and every part outlives the pages.
class CDocumentContext {
public:
    CDocumentContext(CTourProject& project, CMainWindowServices& mainWindow, CFolderServices& folders,
                     CCommandChecks& commandChecks, CSkinElementVisitor& visitor, CProjectFileServices& files,
                     CToolSelector* tools = nullptr)
        : m_project(project),
          m_mainWindow(mainWindow),
          m_folders(folders),
          m_commandChecks(commandChecks),
          m_visitor(visitor),
          m_files(files),
          m_tools(tools)
    {
    }
    CDocumentContext(const CDocumentContext&) = delete;
    CDocumentContext& operator=(const CDocumentContext&) = delete;

    CTourProject& GetProject() const { return m_project; }
    CMainWindowServices& GetMainWindow() const { return m_mainWindow; }
    CFolderServices& GetFolders() const { return m_folders; }
    CCommandChecks& GetCommandChecks() const { return m_commandChecks; }
    CSkinElementVisitor& GetVisitor() const { return m_visitor; }
    CProjectFileServices& GetFileServices() const { return m_files; }
    // Null when the document has none.
    CToolSelector* GetToolSelector() const { return m_tools; }
    // The skin page's window element.
    CWindowElement& GetSkinWindow() const { return m_files.GetSkinWindow(); }

private:
    CTourProject& m_project;
    CMainWindowServices& m_mainWindow;
    CFolderServices& m_folders;
    CCommandChecks& m_commandChecks;
    CSkinElementVisitor& m_visitor;
    CProjectFileServices& m_files;
    CToolSelector* m_tools;
};
