#pragma once

// Command ids of the main window's menu and tool bars. The values are fixed
// by the program; the menus and tool bars that carry them are the language
// library's.

// Skin tools.
constexpr int ID_SKIN_SELECT_TOOL = 32771;
constexpr int ID_SKIN_UNUSED_TOOL = 32772;
constexpr int ID_INSERT_VIEWER = 32773;
constexpr int ID_INSERT_MAP = 32774;
constexpr int ID_INSERT_IMAGESET = 32775;
constexpr int ID_INSERT_LISTBOX = 32776;
constexpr int ID_INSERT_COMBOBOX = 32777;
constexpr int ID_SKIN_TOOL_32778 = 32778;
constexpr int ID_INSERT_THUMBNAIL = 32779;
constexpr int ID_INSERT_AGENTINFO = 32780;
constexpr int ID_INSERT_TEXTLINKSET = 32781;
constexpr int ID_INSERT_SCENEDESCRIPTION = 32782;
constexpr int ID_INSERT_STATUSBAR = 32783;
constexpr int ID_INSERT_BUTTONSET_FIRST = 32792; // kind 1
constexpr int ID_INSERT_BUTTONSET_LAST = 32808;  // kind 17
constexpr int ID_INSERT_LABELSET = 32809;

// Project and skin files.
constexpr int ID_FILE_NEW = 32810;
constexpr int ID_FILE_OPEN = 32811;
constexpr int ID_FILE_SAVE = 32812;
constexpr int ID_FILE_SAVE_AS = 32813;
constexpr int ID_OPEN_SKIN = 32814;
constexpr int ID_SAVE_SKIN_AS = 32815;

// Pages, preview and exit.
constexpr int ID_PREVIEW = 32816;
constexpr int ID_SHOW_PUBLISH_PAGE = 32817;
// The publish page's publish button: a publication of the project.
constexpr int ID_PUBLISH = 32819;
constexpr int ID_APP_EXIT = 32818;
constexpr int ID_SHOW_SKIN_PAGE = 32820;
constexpr int ID_SHOW_SCENE_VIEW_PAGE = 32821;
constexpr int ID_SHOW_TOUR_PATH_PAGE = 32822;
constexpr int ID_SHOW_HOTSPOT_PAGE = 32823;
constexpr int ID_SHOW_MAP_PAGE = 32824;
constexpr int ID_SHOW_SCENE_LIST_PAGE = 32884;

// Help.
constexpr int ID_OPEN_HOME_PAGE = 32826;
constexpr int ID_APP_ABOUT = 32830;
constexpr int ID_HELP_CONTENTS = 32883;

// Map page.
constexpr int ID_MAP_LOAD_IMAGE = 32862;
constexpr int ID_MAP_REMOVE_IMAGE = 32863;
constexpr int ID_MAP_FIT_VIEW = 32864;
constexpr int ID_MAP_ACTUAL_SIZE = 32865;
constexpr int ID_MAP_SELECT_TOOL = 32866;
constexpr int ID_MAP_INSERT_IMAGE_HOTSPOT = 32867;
constexpr int ID_MAP_INSERT_URL_HOTSPOT = 32868;
constexpr int ID_MAP_INSERT_SOUND_HOTSPOT = 32869;
constexpr int ID_MAP_INSERT_TOUR_HOTSPOT = 32870;
constexpr int ID_MAP_INSERT_COMPASS = 32889;

// Hotspot page.
constexpr int ID_HOTSPOT_FIT_VIEW = 32871;
constexpr int ID_HOTSPOT_ACTUAL_SIZE = 32872;
constexpr int ID_HOTSPOT_SELECT_TOOL = 32873;
constexpr int ID_INSERT_SCENE_IMAGE_HOTSPOT = 32874;
constexpr int ID_INSERT_SCENE_URL_HOTSPOT = 32875;
constexpr int ID_INSERT_SCENE_SOUND_HOTSPOT = 32876;
constexpr int ID_INSERT_SCENE_TOUR_HOTSPOT = 32877;

// The language menu's placeholder item and the language commands
// (2048 + the language's table index).
constexpr int ID_LANGUAGE_PLACEHOLDER = 32892;
constexpr int ID_LANGUAGE_FIRST = 2048;
constexpr int ID_LANGUAGE_LAST = 3048;
