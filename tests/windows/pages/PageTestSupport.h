#pragma once

// What the tests of the map and hotspot pages share: screenshots under the
// build's screenshots folder and real pointer input.
#include "tests/windows/common/PaneTestSupport.h"

#include <filesystem>
#include <string>

namespace pagetest {

// Saves the window's screenshot as build/test/screenshots/<name>.png and
// answers it.
inline wxImage SaveScreenshot(wxWindow* window, const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(QM_LANGUAGE_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const wxImage shot = guitest::Screenshot(window);
    EXPECT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG));
    return shot;
}

// A press at one screen point, moves in `steps` to another, and the release.
inline void DragBetween(wxPoint from, wxPoint to, int steps = 6)
{
    wxUIActionSimulator input;
    panetest::PointAt(input, from);
    input.MouseDown();
    guitest::Pump(50);
    for (int step = 1; step <= steps; ++step) {
        input.MouseMove(from + (to - from) * step / steps);
        guitest::Pump(40);
    }
    input.MouseUp();
    guitest::Pump(150);
}

} // namespace pagetest
