/*
 * Starts the editor only when a display is named in the environment, otherwise prints the reason
 * and exits with 1.
 */
#include "windows/shell/TourEditorApp.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as unset; either one suffices.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "quillmarch: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    return RunTourEditor(argc, argv);
}
