#pragma once

// Ids of the language library's strings and data that the project and skin
// files name; the texts are the library's.

constexpr int IDS_SLIDE_SHOW_PATH_NAME = 62553; // the automatic path's name
constexpr int IDS_SOFTWARE_NAME = 62775;        // Software
constexpr int IDS_SOFTWARE_VERSION = 62727;     // Version

// The notice of what a save or read could not do although it succeeded.
constexpr int IDS_FILE_NOTICE_CAPTION = 62890;
constexpr int IDS_IMAGES_NOT_COPIED = 62891;   // followed by the folder and the images
constexpr int IDS_PREVIEW_NOT_WRITTEN = 62892; // followed by the preview's path
constexpr int IDS_PASSWORD_UNREADABLE = 62893;

// The empty-project template: data resource 388 of type "XML".
constexpr int IDX_EMPTY_PROJECT = 388;
constexpr const char* IDX_EMPTY_PROJECT_TYPE = "XML";
