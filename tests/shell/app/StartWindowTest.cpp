/*
 * Shows the main window, checks its title, then runs pending events because wx defers a frame's
 * deletion after Destroy.
 */
#include "shell/app/StartWindow.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

TEST(StartWindow, OpensTitledMainWindow)
{
    wxFrame* frame = CreateStartWindow();
    frame->Show();
    wxTheApp->Yield(true);
    EXPECT_EQ(frame->GetTitle(), "Quillmarch");
    EXPECT_TRUE(frame->IsShown());
    frame->Destroy();
    wxTheApp->Yield(true);
}
