#pragma once

// Ids of the language library's strings that the file commands and the
// new-project wizard name; the texts are the library's.

// The wizard's tabs, the blank skin's entry, the base name of proposed
// project files and the exit question.
constexpr int IDS_WIZARD_NEW_FROM_SKIN_TAB = 62606;
constexpr int IDS_WIZARD_OPEN_EXISTING_TAB = 62607;
constexpr int IDS_BLANK_SKIN_NAME = 62619;
constexpr int IDS_NEW_PROJECT_BASE_NAME = 62779;
constexpr int IDS_EXIT_CAPTION = 62700;
constexpr int IDS_EXIT_QUESTION = 62701;

// File dialogs: the filter labels and the titles.
constexpr int IDS_PROJECT_FILES_LABEL = 62577;
constexpr int IDS_SKIN_FILES_LABEL = 62578;
constexpr int IDS_OPEN_SKIN_TITLE = 62630;
constexpr int IDS_SAVE_SKIN_TITLE = 62631;
constexpr int IDS_SAVE_PROJECT_TITLE = 62632;
constexpr int IDS_OPEN_PROJECT_TITLE = 62633;

// The save question and what the status bar shows after a save.
constexpr int IDS_SAVE_QUESTION = 62626;
constexpr int IDS_SAVE_CAPTION = 62627;
constexpr int IDS_PROJECT_SAVED = 62810;
constexpr int IDS_SKIN_SAVED = 62811;

// Replacing an existing file by a project or skin not yet written to it.
constexpr int IDS_REPLACE_FILE_CAPTION = 62960;
constexpr int IDS_REPLACE_FILE_QUESTION = 62961;

// The maker's web page that command 32826 opens; empty: the help page.
constexpr int IDS_HOME_PAGE_ADDRESS = 62962;
