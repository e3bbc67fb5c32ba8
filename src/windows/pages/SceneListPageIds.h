#pragma once

// Resource ids of the scene list page (its template is IDD_SCENE_LIST_PAGE
// of the shell), looked up in the language library.

// The Add button's menu and its commands: the projection of the pictures.
constexpr int IDR_ADD_SCENES_MENU = 162;
constexpr int ID_ADD_SPHERICAL_SCENES = 32832;
constexpr int ID_ADD_CYLINDRICAL_SCENES = 32831;
constexpr int ID_ADD_FLAT_SCENES = 32833;

// Controls: the buttons, the list, the three captions, the preview's place
// and switch, the details and the projection radio buttons.
constexpr int IDC_ADD_SCENES = 1018;
constexpr int IDC_DELETE_SCENES = 1019;
constexpr int IDC_MOVE_SCENES_UP = 1168;
constexpr int IDC_MOVE_SCENES_DOWN = 1219;
constexpr int IDC_SCENE_ROWS = 1220;
constexpr int IDC_SCENES_CAPTION = 1226;
constexpr int IDC_PREVIEW_CAPTION = 1227;
constexpr int IDC_DETAILS_CAPTION = 1228;
constexpr int IDC_SCENE_PREVIEW_PLACE = 1160;
constexpr int IDC_SHOW_PREVIEW = 1141;
constexpr int IDC_FILE_SIZE = 1031;
constexpr int IDC_IMAGE_SIZE = 1032;
constexpr int IDC_FILE_SIZE_LABEL = 1214;
constexpr int IDC_IMAGE_SIZE_LABEL = 1215;
constexpr int IDC_FILE_SIZE_UNIT = 1216;
constexpr int IDC_PROJECTION_FRAME = 1231;
constexpr int IDC_PREVIEW_FRAME = 1232;
constexpr int IDC_SPHERICAL = 1223;
constexpr int IDC_CYLINDRICAL = 1224;
constexpr int IDC_FLAT = 1225;

// The bitmap buttons: stems of their four bitmaps.
constexpr const char* IDB_ADD_SCENES = "ADDIMAGE";
constexpr const char* IDB_DELETE_SCENES = "DELIMAGE";
constexpr const char* IDB_MOVE_SCENES_UP = "UPIMAGE";
constexpr const char* IDB_MOVE_SCENES_DOWN = "DOWNIMAGE";

// The file dialog of the import: title and filter label.
constexpr int IDS_ADD_SCENES_TITLE = 62629;
// Column headings: file, projection, scene name, path.
constexpr int IDS_SCENE_COLUMN_FIRST = 62643;
constexpr int IDS_SCENE_COLUMN_LAST = 62646;
// The projection texts of the rows: spherical, cylindrical, flat.
constexpr int IDS_SPHERICAL_KIND = 62647;
constexpr int IDS_CYLINDRICAL_KIND = 62648;
constexpr int IDS_FLAT_KIND = 62649;
// Tips of Add, Delete, Up and Down.
constexpr int IDS_SCENE_BUTTON_TIP_FIRST = 62759;
constexpr int IDS_SCENE_BUTTON_TIP_LAST = 62762;
