/*
 * Builds scenes from page data, converts their values for the renderers and loads their pictures.
 * Values stay stored as given and are converted on each read, depending on the projection kind
 * held at that moment.
 */
#include "panorama/PanoScene.h"

#include "panorama/ImagingBoxes.h"
#include "panorama/SceneImageLoader.h"
#include "services/NamedList.h"

#include <new>
#include <numbers>

// No picture is decoded here; LoadImage does that later. The second value keeps its default.
std::unique_ptr<CPanoScene> CPanoScene::FromViewData(const CNamedList& data)
{
    auto scene = std::make_unique<CPanoScene>();
    scene->m_imagePath = data.name;
    scene->m_projectionKind = ShownProjection(data.kind);
    scene->m_transitionKind = data.transition;
    scene->m_initialPan = static_cast<float>(data.initialPan);
    scene->m_initialTilt = static_cast<float>(data.initialTilt);
    scene->m_initialFov = static_cast<float>(data.initialFov);
    scene->m_panMax = static_cast<float>(data.panMax);
    scene->m_panMin = static_cast<float>(data.panMin);
    scene->m_tiltMax = static_cast<float>(data.tiltMax);
    scene->m_tiltMin = static_cast<float>(data.tiltMin);
    scene->m_fovMax = static_cast<float>(data.fovMax);
    scene->m_fovMin = static_cast<float>(data.fovMin);
    scene->m_hotspots = data.hotspots;
    return scene;
}

float CPanoScene::DegToRad(float degrees)
{
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

float CPanoScene::Angle(float value) const
{
    // Tilt and fov go through here without a shift; for a flat scene they are pixels and pass
    // unchanged.
    return IsAngular() ? DegToRad(value) : value;
}

float CPanoScene::Pan(float value) const
{
    if (!IsAngular()) {
        return value;
    }
    // Pan -180 becomes 0, 0 becomes pi and 180 becomes 2 pi. The sum is formed in double and
    // narrowed once.
    return static_cast<float>(value * std::numbers::pi / 180.0 + std::numbers::pi);
}

bool CPanoScene::LoadImage()
{
    // The old pixels go first, so that each failure below leaves none and HasPixels tells the
    // outcome.
    m_image.reset();
    // An empty path fails without a box.
    if (m_imagePath.IsEmpty()) {
        return false;
    }
    CDibBuffer pixels;
    switch (LoadSceneImageFile(m_imagePath, pixels)) {
    case ESceneImageResult::Loaded: break;
    case ESceneImageResult::OutOfMemory: ShowImagingOutOfMemory(); return false;
    case ESceneImageResult::Undecodable: ShowImagingUndecodablePicture(m_imagePath); return false;
    case ESceneImageResult::Missing: ShowImagingMissingPicture(m_imagePath); return false;
    }
    // Wrapping the pixels allocates too, so running out of memory is caught here as well as
    // reported by the loader.
    try {
        m_image = std::make_unique<CDibSection>(std::move(pixels), -1);
    } catch (const std::bad_alloc&) {
        ShowImagingOutOfMemory();
        return false;
    }
    return true;
}

void CPanoScene::CopyHotspotsFrom(const CPanoScene& other)
{
    m_initialPan = other.m_initialPan;
    m_panMax = other.m_panMax;
    m_panMin = other.m_panMin;
    m_initialTilt = other.m_initialTilt;
    m_tiltMax = other.m_tiltMax;
    m_tiltMin = other.m_tiltMin;
    m_initialFov = other.m_initialFov;
    m_fovMax = other.m_fovMax;
    m_fovMin = other.m_fovMin;
    // The kind must travel with the values above, since it decides whether the getters read them
    // as degrees or pixels.
    m_projectionKind = other.m_projectionKind;
    m_transitionKind = other.m_transitionKind;
    m_secondValue = other.m_secondValue;
    m_imagePath = other.m_imagePath;
    m_hotspots = other.m_hotspots;
}
