#pragma once

#include "base/CString.h"
#include "services/DibSection.h"
#include "services/HotspotPoint.h"
#include "xml/LoadingMode.h"
#include "xml/ProjectionKind.h"

#include <memory>
#include <vector>

class CNamedList;

// A scene as the built-in viewer sees it: image path, projection kind, view
// values with their ranges, transition kind, decoded pixels and hotspot
// centres. Values are stored as given (degrees, or pixels for a flat
// picture); the getters convert for the renderers: for the cylinder and the
// sphere each angle is in radians and the three pan values are shifted by
// pi, so that scene pan 0 (the image centre) is renderer pan pi.
class CPanoScene {
public:
    CPanoScene() = default;
    virtual ~CPanoScene() = default;

    // A scene made from the scene view data that the pages hand a viewer; a
    // projection kind outside the three is shown as a flat picture.
    static std::unique_ptr<CPanoScene> FromViewData(const CNamedList& data);

    static float DegToRad(float degrees);

    // Decodes the image file into the image buffer. A failure shows its box
    // and leaves the scene without pixels; nothing is thrown.
    bool LoadImage();

    // Copies the nine view values, the projection kind, the transition kind
    // and the second value, replaces the path and the hotspot list; the image
    // is not touched.
    void CopyHotspotsFrom(const CPanoScene& other);
    void ClearHotspots() { m_hotspots.clear(); }

    float GetInitialPan() const { return Pan(m_initialPan); }
    float GetPanMax() const { return Pan(m_panMax); }
    float GetPanMin() const { return Pan(m_panMin); }
    float GetInitialTilt() const { return Angle(m_initialTilt); }
    float GetTiltMax() const { return Angle(m_tiltMax); }
    float GetTiltMin() const { return Angle(m_tiltMin); }
    float GetInitialFov() const { return Angle(m_initialFov); }
    float GetFovMax() const { return Angle(m_fovMax); }
    float GetFovMin() const { return Angle(m_fovMin); }

    void SetInitialPan(float value) { m_initialPan = value; }
    void SetPanMax(float value) { m_panMax = value; }
    void SetPanMin(float value) { m_panMin = value; }
    void SetInitialTilt(float value) { m_initialTilt = value; }
    void SetTiltMax(float value) { m_tiltMax = value; }
    void SetTiltMin(float value) { m_tiltMin = value; }
    void SetInitialFov(float value) { m_initialFov = value; }
    void SetFovMax(float value) { m_fovMax = value; }
    void SetFovMin(float value) { m_fovMin = value; }

    const CString& GetImagePath() const { return m_imagePath; }
    void SetImagePath(const CString& path) { m_imagePath = path; }
    EProjectionKind GetProjectionKind() const { return m_projectionKind; }
    void SetProjectionKind(EProjectionKind kind) { m_projectionKind = kind; }
    // The change to this scene: a cross-fade, blinds, and for every other
    // value (a loading mode outside the three too) a zoom into the old view.
    ELoadingMode GetTransitionKind() const { return m_transitionKind; }
    void SetTransitionKind(ELoadingMode kind) { m_transitionKind = kind; }
    int GetSecondValue() const { return m_secondValue; }
    void SetSecondValue(int value) { m_secondValue = value; }

    // The decoded pixels; null when none are held.
    const CDibSection* GetImage() const { return m_image.get(); }
    bool HasPixels() const { return m_image && !m_image->IsEmpty(); }
    void SetImage(std::unique_ptr<CDibSection> image) { m_image = std::move(image); }

    const std::vector<CHotspotPoint>& GetHotspots() const { return m_hotspots; }
    void AddHotspot(const CHotspotPoint& point) { m_hotspots.push_back(point); }

private:
    bool IsAngular() const { return m_projectionKind != EProjectionKind::Flat; }
    float Angle(float value) const;
    float Pan(float value) const;

    float m_initialPan = 0.0f;
    float m_panMax = 180.0f;
    float m_panMin = -180.0f;
    float m_initialTilt = 0.0f;
    float m_tiltMax = 90.0f;
    float m_tiltMin = -90.0f;
    float m_initialFov = 70.0f;
    float m_fovMax = 180.0f;
    float m_fovMin = 1.0f;
    CString m_imagePath;
    EProjectionKind m_projectionKind = EProjectionKind::Cylinder;
    ELoadingMode m_transitionKind = ELoadingMode::Fade;
    int m_secondValue = 2000; // carried and copied; nothing reads it
    std::unique_ptr<CDibSection> m_image;
    std::vector<CHotspotPoint> m_hotspots;
};
