#pragma once

#include "projectfiles/ProjectFileServices.h"
#include "projectfiles/SkinElementFlags.h"
#include "services/PasswordCodec.h"
#include "skin/WindowElement.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "tests/support/SizeOnlyCanvas.h"

#include <string>
#include <vector>

class CPathTrack;

// The application and its pages as the project files see them: a skin
// window on a 400 x 300 canvas with its design surface and view (the view
// draws `skinDrawing`), a password codec with the key of the test data, a
// config.xml of the test's own, and a record of every page operation.
class CProjectTestServices : public CProjectFileServices {
public:
    CProjectTestServices(const std::string& scratchFolder, CDrawing& skinDrawing);

    CWindowElement& GetSkinWindow() override { return window; }
    CString GetMapFilePath() const override { return mapImage; }
    int GetTimelineWidth() const override { return 999; }
    CPasswordCodec& GetPasswordCodec() override { return codec; }
    CString GetRecentFilesPath() const override { return configPath; }

    void ClearSkinSelection() override { calls.push_back("ClearSkinSelection"); }
    void SetSkinElementFlags(const CSkinElementFlags& value) override;
    void ReleaseProjectObjects() override { calls.push_back("ReleaseProjectObjects"); }
    void ResetTimeline(CDrawing& keyframes) override;
    void SetSpecialPath(CPathTrack* track) override;
    void EnsureTimelineRows(int value) override;
    void EnsureTimelineWidth(int x) override;
    void ActivatePathSelectTool() override { calls.push_back("ActivatePathSelectTool"); }
    void LoadMapImage(const CString& path) override;
    void RefreshSceneList() override { calls.push_back("RefreshSceneList"); }

    CSizeOnlyCanvas canvas;
    CDesignSurface surface;
    CDesignView view;
    CWindowElement window;
    CPasswordCodec codec;
    CString configPath;

    CString mapImage;
    CSkinElementFlags flags;
    CPathTrack* specialPath = nullptr;
    const CDrawObject* timeCursor = nullptr;
    int rows = 0;
    int widestKeyframe = -1;
    std::vector<std::string> calls;
};
