#include "editing/FilePreviewState.h"

#include <gtest/gtest.h>

using EShow = CFilePreviewState::EShow;

TEST(FilePreviewState, PreviewFollowsTheFileWhileOnAndHidesOnAFolderChange)
{
    CFilePreviewState state;
    EXPECT_TRUE(state.IsOn()); // on when the dialog opens
    EXPECT_EQ(state.FileChanged(), EShow::Picture);
    EXPECT_EQ(state.FolderChanged(), EShow::Nothing);
    EXPECT_EQ(state.FileChanged(), EShow::Picture); // until another file is selected

    // Off: the picture goes at once and selections leave the pane alone.
    EXPECT_EQ(state.Switch(false), EShow::Nothing);
    EXPECT_FALSE(state.IsOn());
    EXPECT_EQ(state.FileChanged(), EShow::Unchanged);
    EXPECT_EQ(state.FolderChanged(), EShow::Nothing);

    // On again: the selected file shows at once.
    EXPECT_EQ(state.Switch(true), EShow::Picture);
    EXPECT_TRUE(state.IsOn());
    EXPECT_EQ(state.FileChanged(), EShow::Picture);
}
