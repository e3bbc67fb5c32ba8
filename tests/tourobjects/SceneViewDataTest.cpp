/*
 * Builds a scene's data for the panorama viewer and checks what arrives there. A project with two
 * scenes and four kinds of hotspot goes through BuildSceneViewData, which finds the scene by
 * picture path and hands the result to the viewer double. The hotspot page double and one of the
 * hotspots write to the same call list, so the list shows the order in which the page is switched
 * and the hints are read.
 */
#include "TourTestSupport.h"

#include "services/DibSection.h"
#include "services/PanoViewerInterface.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "tourobjects/SceneViewData.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

using namespace tourtest;

namespace {

// A viewer that keeps the scenes it is given.
class CViewerDouble : public CPanoViewerInterface {
public:
    bool Create(CWnd*, const CRect&) override { return false; }
    void Destroy() override {}
    CWnd* GetWindow() override { return nullptr; }
    void ShowButtonStrip(bool) override {}
    void SetOption(bool) override {}
    float GetPanDegrees() override { return 0; }
    float GetTiltDegrees() override { return 0; }
    float GetFovDegrees() override { return 0; }
    CString GetImagePath() override { return {}; }
    std::unique_ptr<CDibSection> CaptureImage() override { return nullptr; }
    void SetListener(CPositionListener*) override {}
    void ClearListener() override {}
    void SetPathCursor(CPathCursorListener*) override {}
    void ClearPathCursor() override {}
    // Copies the scene, so the test can look at it after the call that built it has returned.
    void LoadScene(const CNamedList& scene) override { loaded.push_back(scene); }
    void SetPathScenes(const std::vector<std::unique_ptr<CNamedList>>&) override {}
    void SetPathKeys(const std::vector<std::unique_ptr<CNavigateCommand>>&) override {}
    void Activate() override {}
    void PlayPath(const std::vector<std::unique_ptr<CNavigateCommand>>&) override {}

    std::vector<CNamedList> loaded;
};

// Keeps a record of when its hint is asked for.
class CNotingHotspot : public CSceneUrlHotspot {
public:
    explicit CNotingHotspot(std::vector<std::string>& calls) : m_calls(calls) {}
    CString GetHintText() const override
    {
        m_calls.push_back("hint");
        return CSceneUrlHotspot::GetHintText();
    }

private:
    std::vector<std::string>& m_calls;
};

// Returns the hotspot in its concrete type after the scene's drawing has taken ownership, so the
// caller can go on to set what is special to that kind.
template <class Kind>
Kind& AddHotspot(CSceneRecord& scene, std::unique_ptr<Kind> hotspot, int x, int y, int width, int height)
{
    hotspot->SetBounds(x, y, width, height);
    return *static_cast<Kind*>(scene.hotspots.Add(std::move(hotspot)));
}

} // namespace

TEST(SceneViewData, CarriesTheViewAsWholeNumbersAndEveryHotspotsCentreAndHint)
{
    UseEnglishLibrary();
    CTourProject project;
    CHotspotEditorDouble hotspotPage;
    CRegisteredServices services(nullptr, &hotspotPage);
    auto garden = std::make_unique<CSceneRecord>();
    garden->imagePath = "/tour/garden.jpg";
    garden->sceneName = "Garden";
    project.AddScene(std::move(garden));
    auto hall = std::make_unique<CSceneRecord>();
    hall->imagePath = "/tour/hall.jpg";
    hall->imageType = EProjectionKind::Cylinder;
    hall->initialPan = -12.7f;
    hall->initialTilt = 3.9f;
    hall->initialFov = 75.5f;
    hall->maxPan = 180;
    hall->minPan = -180;
    hall->maxTilt = 45.2f;
    hall->minTilt = -45.8f;
    hall->maxFov = 120;
    hall->minFov = 30;
    hall->loadingMode = FromFileValue<ELoadingMode>(3);
    // The pointer was moved into the project, so the scene is reached from here on through what
    // AddScene returns.
    CSceneRecord& scene = *project.AddScene(std::move(hall));
    auto& toGarden = AddHotspot(scene, std::make_unique<CSceneImageHotspot>(), 10, 20, 22, 22);
    toGarden.SetImage("/tour/garden.jpg");
    // The hint of an image hotspot is the name of its target scene, which it can find only through
    // a project.
    toGarden.SetProject(&project);
    AddHotspot(scene, std::make_unique<CSceneSoundHotspot>(), 100, 50, 41, 21).SetSoundFile("C:\\a\\b.au");
    AddHotspot(scene, std::make_unique<CSceneTourHotspot>(), 1, 1, 3, 3).SetHint("Walk");
    AddHotspot(scene, std::make_unique<CNotingHotspot>(hotspotPage.calls), 7, 7, 2, 2).SetHref("https://a.example/");

    CViewerDouble viewer;
    BuildSceneViewData(project, "/tour/hall.jpg", viewer, &hotspotPage);
    ASSERT_EQ(viewer.loaded.size(), 1u);
    const CNamedList& data = viewer.loaded[0];
    EXPECT_EQ(data.name, "/tour/hall.jpg");
    // Fractions are cut off towards zero, not rounded or floored: -12.7 becomes -12, 75.5 becomes
    // 75 and -45.8 becomes -45.
    const int values[] = {FileValue(data.kind),
                          data.initialPan,
                          data.initialTilt,
                          data.initialFov,
                          data.panMax,
                          data.panMin,
                          data.tiltMax,
                          data.tiltMin,
                          data.fovMax,
                          data.fovMin,
                          FileValue(data.transition)};
    EXPECT_EQ(std::vector<int>(std::begin(values), std::end(values)),
              (std::vector<int>{1, -12, 3, 75, 180, -180, 45, -45, 120, 30, 3}));
    // Stops the test on a wrong count, because the loop below indexes the four expected points by
    // the hotspots' number.
    ASSERT_EQ(data.hotspots.size(), 4u);
    // Each centre is the corner plus half the size, with the half cut to a whole number: 10 + 22 /
    // 2 is 21, and 100 + 41 / 2 is 120. The sound hotspot's hint is its file name without the
    // folders.
    const std::tuple<int, int, const char*> points[] = {
        {21, 31, "Garden"}, {120, 60, "b.au"}, {2, 2, "Walk"}, {8, 8, "https://a.example/"}};
    for (size_t i = 0; i < data.hotspots.size(); ++i) {
        EXPECT_EQ(data.hotspots[i].x, std::get<0>(points[i])) << i;
        EXPECT_EQ(data.hotspots[i].y, std::get<1>(points[i])) << i;
        EXPECT_EQ(data.hotspots[i].name, std::get<2>(points[i])) << i;
    }
    // The hotspots are read while the hotspot page's view fits its picture.
    EXPECT_EQ(hotspotPage.calls, (std::vector<std::string>{"fit on", "hint", "fit off"}));

    // Emptied so that the check below sees just the calls of the failed lookup. An unknown path
    // loads nothing, leaving the count at one, and does not switch the page's view either.
    hotspotPage.calls.clear();
    BuildSceneViewData(project, "hall", viewer, &hotspotPage); // a name is no key
    EXPECT_EQ(viewer.loaded.size(), 1u);
    EXPECT_TRUE(hotspotPage.calls.empty());
    // The data can also be made with no hotspot page at all, here for a scene without hotspots.
    EXPECT_TRUE(MakeSceneViewData(project, "/tour/garden.jpg", nullptr).has_value());
}
