// main() of the window tests: starts the toolkit once (an X server must be
// there, which xvfb-run provides) with the window layer's application
// object, runs the tests, and shuts the toolkit down. Listing the tests
// needs no display.
#include "ui/WinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

// A failed toolkit assertion fails the running test instead of opening a
// box that nobody answers.
void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

} // namespace

int main(int argc, char** argv)
{
    // No accessibility bus under Xvfb; without this GTK waits for one.
    setenv("NO_AT_BRIDGE", "1", 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    wxApp::SetInstance(new CWinApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "The window toolkit did not start (is there an X display?)\n");
        return 1;
    }
    wxSetAssertHandler(&ReportAssert);
    wxInitAllImageHandlers();                         // screenshots are saved as PNG
    delete wxLog::SetActiveTarget(new wxLogStderr()); // log messages go to the test output, not to boxes
    int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
