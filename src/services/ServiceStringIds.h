#pragma once

// Ids of the strings of the language library that the shared services name.

constexpr int IDS_PROGRAM_NAME = 62775; // the program's display name, the window title

// The installation check's error box.
constexpr int IDS_INSTALLATION_CAPTION = 62777;
constexpr int IDS_INSTALLATION_TEXT = 62778;

// The notice that a new language takes effect at the next start.
constexpr int IDS_LANGUAGE_CHANGED_CAPTION = 62864;
constexpr int IDS_LANGUAGE_CHANGED_TEXT = 62865;
