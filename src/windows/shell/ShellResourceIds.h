#pragma once

// Resource ids of the shell's windows, looked up in the language library.

// The main frame's menu and tool bar; the tool bar's pictures (normal,
// disabled, under the pointer); the program's icons.
constexpr int IDR_MAINFRAME = 128;
constexpr int IDB_TOOLBAR_NORMAL = 242;
constexpr int IDB_TOOLBAR_DISABLED = 243;
constexpr int IDB_TOOLBAR_HOT = 244;
constexpr int IDI_PROGRAM_SMALL = 224;
constexpr int IDI_PROGRAM_LARGE = 225;

// Texts of the tool bar's buttons, one per button, the separator skipped.
constexpr int IDS_TOOLBAR_TEXT_FIRST = 62635;
constexpr int IDS_TOOLBAR_TEXT_LAST = 62642;

// The splash window's picture and texts (label and version).
constexpr int IDB_SPLASH = 221;
constexpr int IDS_VERSION_LABEL = 62776;
constexpr int IDS_VERSION = 62727;

// The workspace dialog and its page area; the eight pages.
constexpr int IDD_WORKSPACE = 130;
constexpr int IDC_PAGE_AREA = 1001;
constexpr int IDD_SKIN_PAGE = 132;
constexpr int IDD_SCENE_VIEW_PAGE = 157;
constexpr int IDD_TOUR_PATH_PAGE = 170;
constexpr int IDD_MAP_PAGE = 194;
constexpr int IDD_HOTSPOT_PAGE = 200;
constexpr int IDD_PUBLISH_PAGE = 206;
constexpr int IDD_PREVIEW_PAGE = 208;
constexpr int IDD_SCENE_LIST_PAGE = 290;
