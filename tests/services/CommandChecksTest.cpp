/*
 * Checks how CCommandChecks keeps its check marks in separate sets, where choosing a command marks
 * it and clears the one marked before in the same set. Choose also reports whether it changed
 * anything, and InitCommandChecks brings back the start state.
 */
#include "services/CommandChecks.h"
#include "services/CommandIds.h"

#include <gtest/gtest.h>

TEST(CommandChecks, StartState)
{
    CCommandChecks checks;
    // Six marks are set from the start: two view modes, one page and three select tools.
    for (int id : {ID_MAP_FIT_VIEW, ID_HOTSPOT_FIT_VIEW, ID_SHOW_SKIN_PAGE, ID_SKIN_SELECT_TOOL, ID_MAP_SELECT_TOOL,
                   ID_HOTSPOT_SELECT_TOOL}) {
        EXPECT_TRUE(checks.IsChecked(id)) << id;
    }
    for (int id : {ID_MAP_ACTUAL_SIZE, ID_HOTSPOT_ACTUAL_SIZE, ID_SHOW_SCENE_LIST_PAGE, ID_PREVIEW, ID_INSERT_VIEWER,
                   ID_SKIN_TOOL_32778, ID_INSERT_BUTTONSET_LAST, ID_MAP_INSERT_COMPASS, ID_INSERT_SCENE_TOUR_HOTSPOT,
                   ID_SKIN_UNUSED_TOOL, ID_APP_EXIT}) {
        EXPECT_FALSE(checks.IsChecked(id)) << id;
    }
}

TEST(CommandChecks, ChoosingClearsOnlyItsOwnSet)
{
    CCommandChecks checks;
    EXPECT_TRUE(checks.Choose(ID_SHOW_MAP_PAGE));
    // Button set commands are addressed by their offset from the first id.
    EXPECT_TRUE(checks.Choose(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_TRUE(checks.Choose(ID_MAP_INSERT_COMPASS));
    EXPECT_TRUE(checks.Choose(ID_INSERT_SCENE_URL_HOTSPOT));
    EXPECT_TRUE(checks.IsChecked(ID_SHOW_MAP_PAGE));
    EXPECT_FALSE(checks.IsChecked(ID_SHOW_SKIN_PAGE));
    EXPECT_TRUE(checks.IsChecked(ID_INSERT_BUTTONSET_FIRST + 8));
    EXPECT_FALSE(checks.IsChecked(ID_SKIN_SELECT_TOOL));
    EXPECT_TRUE(checks.IsChecked(ID_MAP_INSERT_COMPASS));
    EXPECT_FALSE(checks.IsChecked(ID_MAP_SELECT_TOOL));
    EXPECT_TRUE(checks.IsChecked(ID_INSERT_SCENE_URL_HOTSPOT));
    EXPECT_FALSE(checks.IsChecked(ID_HOTSPOT_SELECT_TOOL));
    EXPECT_TRUE(checks.IsChecked(ID_MAP_FIT_VIEW)) << "view modes are a set of their own";

    // Clearing leaves the chosen page unmarked. The init call below then marks the skin page again
    // and also drops the compass tool chosen above.
    checks.ClearPageChecks();
    EXPECT_FALSE(checks.IsChecked(ID_SHOW_MAP_PAGE));
    checks.InitCommandChecks();
    EXPECT_TRUE(checks.IsChecked(ID_SHOW_SKIN_PAGE));
    EXPECT_FALSE(checks.IsChecked(ID_MAP_INSERT_COMPASS));
}

TEST(CommandChecks, ViewModePairChangesOnlyWhenTheOtherIsSet)
{
    CCommandChecks checks;
    EXPECT_FALSE(checks.Choose(ID_MAP_FIT_VIEW)) << "already set: nothing to do";
    EXPECT_TRUE(checks.Choose(ID_MAP_ACTUAL_SIZE));
    EXPECT_FALSE(checks.IsChecked(ID_MAP_FIT_VIEW));
    EXPECT_TRUE(checks.Choose(ID_MAP_FIT_VIEW));
    EXPECT_FALSE(checks.IsChecked(ID_MAP_ACTUAL_SIZE));
    // False has two meanings: the mark was already set, as with the first call, or the command has
    // no mark at all.
    EXPECT_FALSE(checks.Choose(ID_APP_EXIT)) << "no flag";
    EXPECT_FALSE(checks.IsChecked(ID_APP_EXIT));
}
