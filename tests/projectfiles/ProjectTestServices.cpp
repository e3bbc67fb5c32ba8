/*
 * Sets up a skin window with its canvas, surface and view, a password key and a settings file in a
 * scratch folder, and records what the project code asks of the pages. Most operations append
 * their name to `calls`, so a test can compare their order, and those with an argument keep it for
 * a later check.
 */
#include "tests/projectfiles/ProjectTestServices.h"

#include "tourobjects/TimeCursor.h"

#include <filesystem>
#include <fstream>

CProjectTestServices::CProjectTestServices(const std::string& scratchFolder, CDrawing& skinDrawing)
    : codec(CString(scratchFolder + "/key")),
      configPath(CString(scratchFolder + "/config.xml"))
{
    // The key of the test data, so that the protected passwords of the
    // fixtures decrypt.
    std::filesystem::create_directories(scratchFolder + "/key");
    // copy_file throws when the target exists, so each object needs a scratch path of its own.
    std::filesystem::copy_file(std::string(QM_TEST_DATA_DIR) + "/project/password.key",
                               scratchFolder + "/key/password.key");
    // The codec takes a key only from a file of mode 0600.
    std::filesystem::permissions(scratchFolder + "/key/password.key",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ofstream(configPath.str()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings><FileMRU/></Settings>\n";
    // The parts are given each other's addresses, so the object has to stay where it was built.
    surface.SetDrawing(&skinDrawing);
    surface.SetView(&view);
    surface.SetCanvasObject(&window);
    canvas.SetSurface(&surface);
    view.SetWnd(&canvas);
    view.SetSurface(&surface);
    window.SetCanvas(&canvas);
    window.ResetDefaults();
}

void CProjectTestServices::SetSkinElementFlags(const CSkinElementFlags& value)
{
    flags = value;
    calls.push_back("SetSkinElementFlags");
}

void CProjectTestServices::ResetTimeline(CDrawing& keyframes)
{
    // The drawing owns the cursor; only a plain pointer is kept for comparison.
    timeCursor = keyframes.Add(std::make_unique<CTimeCursor>(0, 0, 10, CTimeCursor::kNewHeight));
    calls.push_back("ResetTimeline");
}

void CProjectTestServices::SetSpecialPath(CPathTrack* track)
{
    specialPath = track;
    calls.push_back("SetSpecialPath");
}

void CProjectTestServices::EnsureTimelineRows(int value)
{
    rows = value;
    calls.push_back("EnsureTimelineRows");
}

void CProjectTestServices::EnsureTimelineWidth(int x)
{
    // Keeps the maximum: calls with 90, 210 and 100 leave 210.
    if (x > widestKeyframe)
        widestKeyframe = x;
}

void CProjectTestServices::LoadMapImage(const CString& path)
{
    mapImage = path;
    calls.push_back("LoadMapImage");
}
