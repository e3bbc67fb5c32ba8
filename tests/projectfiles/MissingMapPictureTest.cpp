#include "projectfiles/FileNotices.h"
#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/ProjectWriter.h"
#include "tests/projectfiles/ProjectFixture.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>

// A project whose map picture is gone when it is opened keeps the path (the
// map page shows no picture) and tells the author once.
TEST(MissingMapPicture, TheOpenKeepsThePathAndNotesItOnce)
{
    ProjectFixture f;
    f.FillEverything();
    const std::string map = f.folder / "media/lost-map.jpg";
    std::filesystem::copy_file(f.Media("map.jpg"), map);
    f.services->mapImage = CString(map);
    SaveProject(CString(f.Tour("tour.vtp")), f.project, false, true, *f.services);
    std::filesystem::remove(map);

    ReopenedProject reopened(f.folder);
    CFileNotices notices = OpenProject(CString(f.Tour("tour.vtp")), reopened.project, false, *reopened.services);
    EXPECT_EQ(reopened.services->mapImage, map);
    EXPECT_EQ(notices.missingMapPicture, map);
    EXPECT_FALSE(notices.IsEmpty());

    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scope(presenter);
    TellFileNotices(notices);
    ASSERT_EQ(presenter.Boxes().size(), 1u);
    EXPECT_EQ(presenter.Boxes()[0].text, LoadResString(IDS_MAP_PICTURE_MISSING) + "\n" + map);
    SetResourceModule(nullptr);

    // The next save keeps the path; with the picture back nothing is noted.
    SaveProject(CString(f.Tour("again.vtp")), reopened.project, false, true, *reopened.services);
    std::filesystem::copy_file(f.Media("map.jpg"), map);
    reopened.services->mapImage = CString();
    notices = OpenProject(CString(f.Tour("again.vtp")), reopened.project, false, *reopened.services);
    EXPECT_EQ(reopened.services->mapImage, map);
    EXPECT_TRUE(notices.missingMapPicture.IsEmpty());
}
