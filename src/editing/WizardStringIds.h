#pragma once

// Ids of the language library's strings that the new-project wizard and
// the file commands name; the texts are the library's.

// The wizard's tabs, the blank skin's entry, the base name of proposed
// project files and the exit question.
constexpr int IDS_WIZARD_NEW_FROM_SKIN_TAB = 62606;
constexpr int IDS_WIZARD_OPEN_EXISTING_TAB = 62607;
constexpr int IDS_BLANK_SKIN_NAME = 62619;
constexpr int IDS_NEW_PROJECT_BASE_NAME = 62779;
constexpr int IDS_EXIT_CAPTION = 62700;
constexpr int IDS_EXIT_QUESTION = 62701;

// Replacing an existing file by a project or skin not yet written to it.
constexpr int IDS_REPLACE_FILE_CAPTION = 62960;
constexpr int IDS_REPLACE_FILE_QUESTION = 62961;
