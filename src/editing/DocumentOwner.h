#pragma once

#include "base/CString.h"
#include "projectfiles/RecentFiles.h"

class CCommandChecks;
class CFolderServices;
class CMainWindowServices;
class CPanoViewer;
class CPanoViewerHolder;
class CPasswordCodec;
class CSkinElementVisitor;
class CToolSelector;
class CTourProject;
struct CSkinElementFlags;

// The application as the workspace sees it: the owner of the open document
// and of what its pages share. The workspace builds its CDocumentContext
// from these and passes the two file operations that the application
// answers on to it. The application implements it; tests use a double.
class CDocumentOwner {
public:
    virtual ~CDocumentOwner() = default;

    virtual CTourProject& GetProject() = 0;
    virtual CMainWindowServices& GetMainWindowServices() = 0;
    virtual CFolderServices& GetFolderServices() = 0;
    virtual CCommandChecks& GetCommandChecks() = 0;
    // Handed every element placed or deleted.
    virtual CSkinElementVisitor& GetVisitor() = 0;
    // Makes a page's select tool current again after a placement.
    virtual CToolSelector& GetToolSelector() = 0;
    // The scene view page's viewer.
    virtual CPanoViewer& GetSceneViewer() = 0;
    // The tour-path page's viewer, and the holder of the hidden viewer that
    // makes the keyframes' thumbnails.
    virtual CPanoViewer& GetPathViewer() = 0;
    virtual CPanoViewerHolder& GetViewerHolder() = 0;

    // Protects and unprotects the stored passwords; throws when no codec
    // can be had (the file command reports it).
    virtual CPasswordCodec& GetPasswordCodec() = 0;
    // The single-instance flags of the skin just read.
    virtual void SetSkinElementFlags(const CSkinElementFlags& flags) = 0;
    // Where the recent-files list lives: "config.xml" beside the program.
    virtual CString GetRecentFilesPath() const { return GetConfigXmlPath(); }
};
