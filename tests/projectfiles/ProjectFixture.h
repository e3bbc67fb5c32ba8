#pragma once

#include "base/CString.h"
#include "tests/projectfiles/ProjectTestServices.h"
#include "tests/support/ScratchFolder.h"
#include "tourproject/TourProject.h"

#include <memory>
#include <string>

// A scratch folder with the media of a tour ("media/": panoramas, sounds,
// skin pictures, made from the codec fixtures) and the project files under
// "tours/", a project in memory and the application around it.
class ProjectFixture {
public:
    ProjectFixture();
    ~ProjectFixture();

    // Every kind of content: a skin with an element of every kind, three
    // scenes (sphere, cylinder, flat) with hotspots of every kind, the
    // automatic path and a path of its own with keyframes, a link map, a map
    // with hotspots of every kind and a compass, publish options with
    // passwords.
    void FillEverything();

    std::string Media(const std::string& name) const { return folder / ("media/" + name); }
    CString MediaPath(const std::string& name) const { return CString(Media(name)); }
    std::string Tour(const std::string& name) const { return folder / ("tours/" + name); }

    ScratchFolder folder;
    CTourProject project;
    std::unique_ptr<CProjectTestServices> services;
};

// A second project and application, as after a restart.
struct ReopenedProject {
    explicit ReopenedProject(const ScratchFolder& folder);

    CTourProject project;
    std::unique_ptr<CProjectTestServices> services;
};
