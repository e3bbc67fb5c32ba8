#pragma once

class wxFrame;

// The program's first window until the application object takes over
// start-up: a plain main window titled "Quillmarch". The frame belongs to the
// toolkit, which deletes it when it is closed.
wxFrame* CreateStartWindow();

// Runs the program: the toolkit's initialisation, the start window and the
// message loop. Returns the process exit code.
int RunQuillmarch(int argc, char** argv);
