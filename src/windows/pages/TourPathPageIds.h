#pragma once

// Resource and control ids of the tour-path page and its timeline windows.

// The page's template is IDD_TOUR_PATH_PAGE (shell); those of the keyframe
// canvas, the time ruler, its dialog and the path-name column.
constexpr int IDD_KEYFRAME_CANVAS = 171;
constexpr int IDD_TIME_RULER = 291;
constexpr int IDD_TIME_RULER_DIALOG = 292;
constexpr int IDD_PATH_NAME_COLUMN = 293;

// The time-scale menu of button 1019.
constexpr int IDR_TIME_SCALE_MENU = 390;

// The stems of the seven buttons' bitmaps.
constexpr const char* IDB_NEW_FRAME_BUTTON = "NEWFRAME";
constexpr const char* IDB_DELETE_FRAME_BUTTON = "DELFRAME";
constexpr const char* IDB_DELETE_PATH_BUTTON = "DELPATH";
constexpr const char* IDB_NEW_PATH_BUTTON = "NEWPATH";
constexpr const char* IDB_DEFAULT_PATH_BUTTON = "DEFPATH";
constexpr const char* IDB_PLAY_PATH_BUTTON = "PLAYPATH";
constexpr const char* IDB_TIME_SCALE_BUTTON = "SETPATH";

// The buttons' tips.
constexpr int IDS_TIP_NEW_PATH = 62650;
constexpr int IDS_TIP_DEFAULT_PATH = 62651;
constexpr int IDS_TIP_DELETE_PATH = 62652;
constexpr int IDS_TIP_PLAY_PATH = 62653;
constexpr int IDS_TIP_NEW_FRAME = 62654;
constexpr int IDS_TIP_DELETE_FRAMES = 62655;

// Controls of template 170: captions, buttons, the places of the timeline
// windows, the viewer, the scene list pane and the property panel, the
// scroll bars and the cursor's time.
constexpr int IDC_TIMELINE_CAPTION = 1226;
constexpr int IDC_VIEWER_CAPTION = 1229;
constexpr int IDC_NEW_FRAME = 1123;
constexpr int IDC_DELETE_FRAMES = 1124;
constexpr int IDC_NEW_PATH = 1125;
constexpr int IDC_DELETE_PATH = 1128;
constexpr int IDC_DEFAULT_PATH = 1018;
constexpr int IDC_PLAY_PATH = 1127;
constexpr int IDC_TIME_SCALE = 1019;
constexpr int IDC_KEYFRAME_CANVAS = 1122;
constexpr int IDC_TIME_RULER = 1227;
constexpr int IDC_PATH_NAMES = 1228;
constexpr int IDC_HORIZONTAL_SCROLL = 1126;
constexpr int IDC_VERTICAL_SCROLL = 1129;
constexpr int IDC_CURSOR_TIME = 1244;
constexpr int IDC_CURSOR_TIME_LABEL = 1243;
constexpr int IDC_PATH_VIEWER = 1236;
constexpr int IDC_SCENE_PANE = 1025;
constexpr int IDC_PROPERTY_PANEL = 1017;
