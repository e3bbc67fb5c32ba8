#pragma once

// Resource ids of the scene view page (its template is IDD_SCENE_VIEW_PAGE
// of the shell) and of its flat scene's sliders, looked up in the language
// library.

// The places of the scene list pane, the viewer and the flat scene's
// sliders; the caption.
constexpr int IDC_SCENE_PANE_PLACE = 1025;
constexpr int IDC_SCENE_VIEWER_PLACE = 263;
constexpr int IDC_FLAT_SLIDERS_PLACE = 1114;
constexpr int IDC_SCENE_VIEW_CAPTION = 1226;

// The scene's texts, their browse buttons and the transition list.
constexpr int IDC_SCENE_NAME = 1058;
constexpr int IDC_SCENE_SOUND = 1035;
constexpr int IDC_BROWSE_SOUND = 1059;
constexpr int IDC_SCENE_DESCRIPTION = 1039;
constexpr int IDC_BROWSE_DESCRIPTION = 1060;
constexpr int IDC_SCENE_TRANSITION = 1037;

// The nine sliders: minimum, initial and maximum of pan, tilt and field of
// view; beside each its value, under each quantity its lower and upper
// bound.
constexpr int IDC_PAN_MIN = 1043;
constexpr int IDC_PAN = 1044;
constexpr int IDC_PAN_MAX = 1045;
constexpr int IDC_TILT_MIN = 1049;
constexpr int IDC_TILT = 1050;
constexpr int IDC_TILT_MAX = 1051;
constexpr int IDC_FOV_MIN = 1055;
constexpr int IDC_FOV = 1056;
constexpr int IDC_FOV_MAX = 1057;
constexpr int IDC_PAN_MIN_TEXT = 1041;
constexpr int IDC_PAN_TEXT = 1042;
constexpr int IDC_PAN_MAX_TEXT = 1061;
constexpr int IDC_PAN_LOWER_TEXT = 1063;
constexpr int IDC_PAN_UPPER_TEXT = 1068;
constexpr int IDC_TILT_MIN_TEXT = 1046;
constexpr int IDC_TILT_TEXT = 1047;
constexpr int IDC_TILT_MAX_TEXT = 1048;
constexpr int IDC_TILT_LOWER_TEXT = 1072;
constexpr int IDC_TILT_UPPER_TEXT = 1080;
constexpr int IDC_FOV_MIN_TEXT = 1052;
constexpr int IDC_FOV_TEXT = 1053;
constexpr int IDC_FOV_MAX_TEXT = 1054;
constexpr int IDC_FOV_LOWER_TEXT = 1075;
constexpr int IDC_FOV_UPPER_TEXT = 1078;
// The frames and labels of the sliders.
constexpr int IDC_SLIDER_FRAME_FIRST = 1092;
constexpr int IDC_SLIDER_FRAME_LAST = 1103;

// The flat scene's sliders: the sub-dialog, its initial pan and tilt with
// their values, and the view's width and height.
constexpr int IDD_FLAT_SCENE_SLIDERS = 167;
constexpr int IDC_FLAT_PAN = 1118;
constexpr int IDC_FLAT_TILT = 1119;
constexpr int IDC_FLAT_PAN_TEXT = 1116;
constexpr int IDC_FLAT_TILT_TEXT = 1117;
constexpr int IDC_VIEW_WIDTH_TEXT = 1120;
constexpr int IDC_VIEW_HEIGHT_TEXT = 1115;

// The browse buttons' bitmaps (stem) and tips.
constexpr const char* IDB_BROWSE_FILE = "OPENFILE";
constexpr int IDS_BROWSE_SOUND_TIP = 62783;
constexpr int IDS_BROWSE_DESCRIPTION_TIP = 62784;
// The description's file dialog: title and filter label (the sound's are
// the inspector's, in InspectorStringIds.h).
constexpr int IDS_DESCRIPTION_TITLE = 62620;
constexpr int IDS_DESCRIPTION_FILTER = 62621;
