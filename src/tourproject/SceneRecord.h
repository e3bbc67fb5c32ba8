#pragma once

#include "base/CString.h"
#include "surface/Drawing.h"
#include "xml/LoadingMode.h"
#include "xml/ProjectionKind.h"

class CDisplayPicture;

// One scene of the project: its projection kind, the path of its picture
// (the scene's key everywhere), names, view limits in degrees, loading mode,
// the drawing of its hotspots, and the picture's file size and pixel size,
// which are taken from the picture on demand.
class CSceneRecord {
public:
    CSceneRecord() = default;
    CSceneRecord(const CSceneRecord&) = delete;
    CSceneRecord& operator=(const CSceneRecord&) = delete;

    EProjectionKind imageType = EProjectionKind::Sphere;
    CString imagePath; // absolute; the key
    CString sceneName;
    CString soundPath; // absolute; may be empty
    CString description;
    float minPan = 0;
    float initialPan = 0;
    float maxPan = 0;
    float minTilt = 0;
    float initialTilt = 0;
    float maxTilt = 0;
    float minFov = 0;
    float initialFov = 0;
    float maxFov = 0;
    ELoadingMode loadingMode = ELoadingMode::Fade;
    CDrawing hotspots;

    // Clears the picture information, then takes the file size of the
    // image path (when the file opens) and the size of `picture` (when it
    // loaded); the information counts as loaded afterwards in every case.
    void LoadImageInfo(const CDisplayPicture& picture);
    // False when the picture file cannot be opened; otherwise takes the file
    // size again and answers whether the information is loaded.
    bool RefreshFileSize();
    void ClearImageInfo();

    // In kilobytes (bytes / 1024).
    float GetFileSize() const { return m_fileSize; }
    int GetImageWidth() const { return m_width; }
    int GetImageHeight() const { return m_height; }
    bool IsInfoLoaded() const { return m_infoLoaded; }

private:
    float m_fileSize = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_infoLoaded = false;
};
