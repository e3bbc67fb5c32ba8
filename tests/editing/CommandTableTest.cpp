/*
 * Runs command ids through a CCommandTable and checks the effects on its neighbours: the check
 * flags, the page calls and the launches. Each test builds a TableFixture, whose recorders keep
 * the calls as short texts in the order they came, so comparing whole lists also checks that
 * nothing else was called. Enabled states follow from the project's scenes and from the recorder's
 * mapImage flag, which the tests set directly.
 */
#include "editing/CommandTable.h"

#include "res/ResourceLibrary.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "services/RecordingLauncher.h"
#include "tests/editing/EditingTestSupport.h"
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/EditorPagesRecorder.h"
#include "tourproject/SceneRecord.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The order of the members matters: table is built last, from references to the members before it,
// and boxes comes first so that the English library is loaded before anything else is made.
struct TableFixture {
    CEnglishBoxes boxes;
    CCommandChecks checks;
    CTourProject project;
    CEditorPagesRecorder pages;
    CRecordingLauncher launcher;
    CDocumentContextDouble::CFolders folders = HelpPage("/program/help/quillmarch.htm");
    CCommandTable table{checks, project, pages, launcher, folders};

    // Static, as it runs in a member initializer while the fixture is still being built.
    static CDocumentContextDouble::CFolders HelpPage(const char* path)
    {
        CDocumentContextDouble::CFolders folders;
        folders.helpFile = path;
        return folders;
    }

    // Gives the scene nothing but a picture path; the table's states need no more than that the
    // project has a scene.
    void AddScene()
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = "/tour/hall.jpg";
        project.AddScene(std::move(scene));
    }
};

} // namespace

// Enabled and checked as the update handlers show them, with and without a
// scene and a map picture; commands without an update handler are always
// enabled.
TEST(CommandTable, StatesWithAndWithoutScenesAndMapPicture)
{
    struct Case {
        int id;
        bool bare;      // enabled with no scene and no map picture
        bool withScene; // enabled with a scene
        bool withMap;   // enabled with a map picture
        bool checked;   // at start
    };
    const Case cases[] = {
        {ID_SHOW_PUBLISH_PAGE, false, true, false, false},    {ID_SHOW_SKIN_PAGE, true, true, true, true},
        {ID_SHOW_SCENE_VIEW_PAGE, false, true, false, false}, {ID_SHOW_TOUR_PATH_PAGE, false, true, false, false},
        {ID_SHOW_HOTSPOT_PAGE, false, true, false, false},    {ID_SHOW_MAP_PAGE, false, true, false, false},
        {ID_SHOW_SCENE_LIST_PAGE, true, true, true, false},   {ID_MAP_REMOVE_IMAGE, false, false, true, false},
        {ID_MAP_FIT_VIEW, false, false, true, true},          {ID_MAP_ACTUAL_SIZE, false, false, true, false},
        {ID_HOTSPOT_FIT_VIEW, true, true, true, true},        {ID_HOTSPOT_ACTUAL_SIZE, true, true, true, false},
    };
    // Three new fixtures for each command keep the conditions apart: nothing, a scene only, a map
    // picture only. The first compares the enabled and the checked state together, the other two
    // only whether the command is enabled.
    for (const Case& c : cases) {
        TableFixture bare;
        EXPECT_EQ(bare.table.GetState(c.id), (CCommandState{c.bare, c.checked})) << c.id;
        TableFixture scene;
        scene.AddScene();
        EXPECT_EQ(scene.table.GetState(c.id)->enabled, c.withScene) << c.id;
        TableFixture map;
        map.pages.mapImage = true;
        EXPECT_EQ(map.table.GetState(c.id)->enabled, c.withMap) << c.id;
    }
    TableFixture f;
    // GetState without a value means that there is no update handler, not that the command is
    // unknown; Run still returns true for these ids.
    for (int id : {ID_OPEN_HOME_PAGE, ID_MAP_LOAD_IMAGE, ID_HELP_CONTENTS, ID_LANGUAGE_PLACEHOLDER}) {
        EXPECT_EQ(f.table.GetState(id), std::nullopt) << id;
        EXPECT_TRUE(f.table.Run(id)) << id;
    }
    // The file, exit, about and preview commands, and the tools, are not here.
    for (int id : {ID_FILE_NEW, ID_FILE_SAVE_AS, ID_APP_EXIT, ID_APP_ABOUT, ID_PREVIEW, ID_SKIN_SELECT_TOOL,
                   ID_INSERT_MAP, ID_MAP_SELECT_TOOL, ID_INSERT_SCENE_TOUR_HOTSPOT}) {
        // An id outside the table shows by Run returning false. GetState alone could not tell it
        // from the commands above.
        EXPECT_FALSE(f.table.Run(id)) << id;
        EXPECT_EQ(f.table.GetState(id), std::nullopt) << id;
    }
    // The 12 commands of the cases plus the 4 without an update handler make 16. A new command
    // changes these counts and needs an entry above.
    EXPECT_EQ(f.table.GetCommandIds().size(), 16u);
    EXPECT_EQ(f.table.GetUpdateIds().size(), 12u);
}

TEST(CommandTable, PageCommandsKeepOnePageCheckedAndPublishTakesThePathsFirst)
{
    TableFixture f;
    f.AddScene();
    // Pairs of a command and the page number that it must pass to the pages.
    const int pages[][2] = {{ID_SHOW_SCENE_VIEW_PAGE, 1}, {ID_SHOW_TOUR_PATH_PAGE, 2},  {ID_SHOW_HOTSPOT_PAGE, 3},
                            {ID_SHOW_MAP_PAGE, 4},        {ID_SHOW_SCENE_LIST_PAGE, 7}, {ID_SHOW_SKIN_PAGE, 8}};
    for (const auto& [id, page] : pages) {
        // Without this the list would still hold the calls of the commands run before.
        f.pages.calls.clear();
        ASSERT_TRUE(f.table.Run(id));
        EXPECT_EQ(f.pages.calls, (Calls{"show " + std::to_string(page)})) << id;
        // Looks at the whole group after each command: the one just run is checked and the others
        // are not. The skin page is checked at start, so the first round already shows that its
        // flag gets cleared.
        for (const auto& [other, unused] : pages)
            EXPECT_EQ(f.checks.IsChecked(other), other == id) << id << " " << other;
    }
    f.pages.calls.clear();
    f.table.Run(ID_SHOW_PUBLISH_PAGE);
    // The commit must come before the page is shown, and comparing the list fixes that order.
    EXPECT_EQ(f.pages.calls, (Calls{"paths commit", "show 6"}));
    EXPECT_TRUE(f.checks.IsChecked(ID_SHOW_PUBLISH_PAGE));
    // The loop ended on the skin page, so its cleared flag shows that the publish command belongs
    // to the same group.
    EXPECT_FALSE(f.checks.IsChecked(ID_SHOW_SKIN_PAGE));
}

// A view mode already chosen does nothing; the other one clears it.
TEST(CommandTable, ViewModePairs)
{
    TableFixture f;
    f.pages.mapImage = true;
    // Both fit modes are checked at start, so these two runs must not reach the pages.
    f.table.Run(ID_MAP_FIT_VIEW);
    f.table.Run(ID_HOTSPOT_FIT_VIEW);
    EXPECT_TRUE(f.pages.calls.empty());
    f.table.Run(ID_MAP_ACTUAL_SIZE);
    // The repeat is the run that does nothing: four commands from here on leave only three calls.
    f.table.Run(ID_MAP_ACTUAL_SIZE);
    f.table.Run(ID_HOTSPOT_ACTUAL_SIZE);
    f.table.Run(ID_MAP_FIT_VIEW);
    EXPECT_EQ(f.pages.calls, (Calls{"map actual", "hotspot actual", "map fit"}));
    EXPECT_TRUE(f.checks.IsChecked(ID_MAP_FIT_VIEW));
    EXPECT_FALSE(f.checks.IsChecked(ID_MAP_ACTUAL_SIZE));
    // The two pairs are independent: going back to the fitted map leaves the hotspot page at its
    // actual size.
    EXPECT_TRUE(f.checks.IsChecked(ID_HOTSPOT_ACTUAL_SIZE));
    EXPECT_FALSE(f.checks.IsChecked(ID_HOTSPOT_FIT_VIEW));
    f.table.Run(ID_MAP_LOAD_IMAGE);
    f.table.Run(ID_MAP_REMOVE_IMAGE);
    // Only the last call is compared, so what loading the image records is left open.
    EXPECT_EQ(f.pages.calls.back(), "map remove");
}

TEST(CommandTable, BackToTheSelectToolsAndButtonSets)
{
    TableFixture f;
    // SelectSkinTool needs no clearing beforehand; it takes the flag from the insert tool by
    // itself.
    f.checks.Choose(ID_INSERT_VIEWER);
    f.table.SelectSkinTool();
    EXPECT_TRUE(f.checks.IsChecked(ID_SKIN_SELECT_TOOL));
    EXPECT_FALSE(f.checks.IsChecked(ID_INSERT_VIEWER));

    // The map and hotspot pages clear their tool flags first.
    f.checks.Choose(ID_MAP_INSERT_COMPASS);
    f.checks.ClearMapToolChecks();
    f.table.SelectMapTool();
    f.checks.Choose(ID_INSERT_SCENE_URL_HOTSPOT);
    f.checks.ClearHotspotToolChecks();
    f.table.SelectHotspotTool();
    EXPECT_TRUE(f.checks.IsChecked(ID_MAP_SELECT_TOOL));
    EXPECT_TRUE(f.checks.IsChecked(ID_HOTSPOT_SELECT_TOOL));

    // The number is handed on unchanged to the page. The select tool loses its flag here, but no
    // other flag is set in its place.
    f.table.InsertButtonSet(9);
    EXPECT_FALSE(f.checks.IsChecked(ID_SKIN_SELECT_TOOL)) << "the caller sets the kind's flag";
    // The list covers the whole test, so each of the four calls reached the pages once and in this
    // order.
    EXPECT_EQ(f.pages.calls, (Calls{"skin select", "map select", "hotspot select", "skin button set 9"}));
}

// Help opens the help page; the maker's page opens the address of the
// language library, or, as the English library names none, the help page.
TEST(CommandTable, HelpAndTheMakersPageOpenThroughTheLauncher)
{
    TableFixture f;
    f.table.Run(ID_HELP_CONTENTS);
    f.table.Run(ID_OPEN_HOME_PAGE);
    {
        // Replaces the resource module of the whole program by a library with a single string, the
        // address that the next command must open.
        SetResourceModule(CResourceLibrary::FromFiles(
            {{"resources.xml", "<resources><string id=\"62962\">https://example.org/quillmarch</string></resources>"}},
            "Test"));
        f.table.Run(ID_OPEN_HOME_PAGE);
        // The English library has to be put back by hand: CEnglishBoxes loads it only once per
        // program, so later tests would otherwise run with the one-string library.
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    }
    // The first two launches are equal, since the home page command falls back to the help page.
    // Only the third is of the Url kind.
    EXPECT_EQ(f.launcher.Launches(), (std::vector<CLaunchRecord>{
                                         {ELaunchKind::Document, "/program/help/quillmarch.htm"},
                                         {ELaunchKind::Document, "/program/help/quillmarch.htm"},
                                         {ELaunchKind::Url, "https://example.org/quillmarch"},
                                     }));
}
