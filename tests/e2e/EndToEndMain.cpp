// main() of the end-to-end test's program: `<program> <run> <screenshot
// folder>`. It is copied into a program folder of its own and started from
// there, as the installed program is.
#include "tests/e2e/EndToEndApp.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "1" && std::string(argv[1]) != "2")) {
        std::fprintf(stderr, "usage: %s 1|2 SCREENSHOT_FOLDER\n", argv[0]);
        return 2;
    }
    // No accessibility bus under Xvfb; without this GTK waits for one.
    setenv("NO_AT_BRIDGE", "1", 1);
    const int run = std::atoi(argv[1]);
    // The toolkit owns the application object and deletes it at the end.
    wxApp::SetInstance(new e2e::CEndToEndApp(run, argv[2]));
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv);
}
