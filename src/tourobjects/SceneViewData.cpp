/*
 * Turns a scene record of the project into the flat data that the panorama viewer loads. The
 * record is looked up by image path, its view values are copied as whole numbers, and its hotspots
 * are then walked for their centre points while a scope object keeps them in picture coordinates.
 * The viewer is called only when the record was found.
 */
#include "tourobjects/SceneViewData.h"

#include "services/PanoViewerInterface.h"
#include "tourobjects/Hotspot.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/TruncatedInt.h"
#include "tourproject/TourProject.h"

namespace {

// Keeps the hotspots of the hotspot page's design view in picture
// coordinates while it lives.
class CPictureCoordinatesScope {
public:
    // The page may be null, in which case the scope does nothing and the hotspots are read as they
    // stand.
    explicit CPictureCoordinatesScope(CHotspotEditor* page) : m_page(page)
    {
        if (m_page) {
            m_page->FitOn();
        }
    }
    // Ending the scope in the destructor keeps FitOn and FitOff paired on every way out, an
    // exception included.
    ~CPictureCoordinatesScope()
    {
        if (m_page) {
            m_page->FitOff();
        }
    }
    CPictureCoordinatesScope(const CPictureCoordinatesScope&) = delete;
    CPictureCoordinatesScope& operator=(const CPictureCoordinatesScope&) = delete;

private:
    CHotspotEditor* m_page;
};

void AddHotspotPoints(const CDrawing& hotspots, CNamedList& data)
{
    for (int i = 0; i < hotspots.GetCount(); ++i) {
        const CDrawObject* object = hotspots.GetAt(i);
        // A scene's drawing holds hotspots only; anything else shows its name.
        const auto* hotspot = dynamic_cast<const CHotspot*>(object);
        // The point is the box's centre, rounded down by whole-number division: x 100 and width 41
        // give 100 + 20 = 120.
        data.hotspots.emplace_back(object->GetX() + object->GetWidth() / 2, object->GetY() + object->GetHeight() / 2,
                                   hotspot ? hotspot->GetHintText() : object->GetName());
    }
}

} // namespace

std::optional<CNamedList> MakeSceneViewData(const CTourProject& project, const CString& imagePath,
                                            CHotspotEditor* hotspotPage)
{
    const CSceneRecord* scene = project.FindSceneRecord(imagePath);
    // Leaving before the scope is created means that an unknown path never touches the page's fit
    // scale.
    if (!scene) {
        return std::nullopt;
    }
    CNamedList data;
    data.name = scene->imagePath;
    data.kind = scene->imageType;
    data.initialPan = TruncatedInt(scene->initialPan);
    data.initialTilt = TruncatedInt(scene->initialTilt);
    data.initialFov = TruncatedInt(scene->initialFov);
    data.panMax = TruncatedInt(scene->maxPan);
    data.panMin = TruncatedInt(scene->minPan);
    data.tiltMax = TruncatedInt(scene->maxTilt);
    data.tiltMin = TruncatedInt(scene->minTilt);
    data.fovMax = TruncatedInt(scene->maxFov);
    data.fovMin = TruncatedInt(scene->minFov);
    data.transition = scene->loadingMode;
    // The scope must open before the hotspots are read, or the points would carry the scaled
    // positions of the design view. It closes when the function returns, after the points have
    // been stored.
    CPictureCoordinatesScope pictureCoordinates(hotspotPage);
    AddHotspotPoints(scene->hotspots, data);
    return data;
}

void BuildSceneViewData(const CTourProject& project, const CString& imagePath, CPanoViewerInterface& viewer,
                        CHotspotEditor* hotspotPage)
{
    if (std::optional<CNamedList> data = MakeSceneViewData(project, imagePath, hotspotPage)) {
        viewer.LoadScene(*data);
    }
}
