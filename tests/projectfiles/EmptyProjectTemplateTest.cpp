#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/ProjectWriter.h"

#include "base/AtomicFileWriter.h"
#include "res/ResourceLibrary.h"
#include "tests/projectfiles/ProjectFixture.h"
#include "tourobjects/PathTrack.h"

#include <gtest/gtest.h>

namespace {

// What the application holds before anything is edited: the skin window at
// its defaults on the 400 x 300 canvas and the tour-path page's automatic
// path, the default path.
void AddAutomaticPath(CTourProject& project)
{
    auto track = std::make_unique<CPathTrack>();
    track->SetBounds(0, 0, 999, 20);
    track->SetPathName(LoadResString(IDS_SLIDE_SHOW_PATH_NAME));
    track->SetDefaultPath(true);
    track->ToggleLock();
    project.GetPathDrawing().Add(std::move(track));
}

} // namespace

// The "modified" check compares a saved empty project with the template, so
// the two must agree byte for byte; and a project made from the template
// saves as the template again.
TEST(EmptyProjectTemplateTest, IsWhatTheWriterEmitsForAnEmptyProject)
{
    ProjectFixture f;
    AddAutomaticPath(f.project);
    const std::string* emptyProject = GetResourceModule()->FindData(IDX_EMPTY_PROJECT_TYPE, IDX_EMPTY_PROJECT);
    ASSERT_NE(emptyProject, nullptr);

    const std::string path = f.Tour("QM1234.tmp");
    SaveProject(CString(path), f.project, false, false, *f.services);
    EXPECT_EQ(ReadWholeFile(path), *emptyProject);

    f.folder.Write("tours/template.vtp", *emptyProject);
    ReopenedProject made(f.folder);
    OpenProject(CString(f.Tour("template.vtp")), made.project, false, *made.services);
    SaveProject(CString(path), made.project, false, false, *made.services);
    EXPECT_EQ(ReadWholeFile(path), *emptyProject);
}
