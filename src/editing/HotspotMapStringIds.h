#pragma once

// Ids of the language library's strings that the map and hotspot pages and
// the application's position reporter show.

// The labels of the pointer's view values in the status bar.
constexpr int IDS_PAN_LABEL = 62707;
constexpr int IDS_TILT_LABEL = 62708;
constexpr int IDS_FOV_LABEL = 62709;

// The tips of the tool-bar buttons.
constexpr int IDS_TIP_LOAD_MAP = 62658;
constexpr int IDS_TIP_REMOVE_MAP = 62659;
constexpr int IDS_TIP_ACTUAL_SIZE = 62660;
constexpr int IDS_TIP_FIT_VIEW = 62661;
constexpr int IDS_TIP_SELECT = 62662;
constexpr int IDS_TIP_IMAGE_HOTSPOT = 62663;
constexpr int IDS_TIP_URL_HOTSPOT = 62664;
constexpr int IDS_TIP_SOUND_HOTSPOT = 62665;
constexpr int IDS_TIP_TOUR_HOTSPOT = 62666;
constexpr int IDS_TIP_COMPASS = 62792;

// Loading and removing the map picture: the file dialog's title and filter
// label, the questions (text, caption) and the box of a picture that does
// not load (caption, text).
constexpr int IDS_MAP_PICTURE_TITLE = 62628;
constexpr int IDS_PICTURE_FILES = 62572;
constexpr int IDS_REPLACE_MAP_TEXT = 62806;
constexpr int IDS_REPLACE_MAP_CAPTION = 62807;
constexpr int IDS_REMOVE_MAP_TEXT = 62755;
constexpr int IDS_REMOVE_MAP_CAPTION = 62756;
constexpr int IDS_PICTURE_ERROR_CAPTION = 62667;
constexpr int IDS_PICTURE_ERROR_TEXT = 62668;
