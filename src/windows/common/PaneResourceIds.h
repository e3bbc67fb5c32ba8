#pragma once

// Resource ids of the shared small windows, looked up in the language library.

// The scene list pane: its list, sort buttons (by projection, by path) and
// caption, the buttons' tips and the icons of the three projections.
constexpr int IDD_SCENE_LIST_PANE = 158;
constexpr int IDC_SCENE_LIST = 1024;
constexpr int IDC_SORT_BY_KIND = 1018;
constexpr int IDC_SORT_BY_PATH = 1019;
constexpr int IDC_CAPTION = 1226;
constexpr int IDS_SORT_BY_KIND_TIP = 62702;
constexpr int IDS_SORT_BY_PATH_TIP = 62703;
constexpr int IDI_SPHERE_SCENE = 159;
constexpr int IDI_FLAT_SCENE = 160;
constexpr int IDI_CYLINDER_SCENE = 161;

// The picture preview pane.
constexpr int IDD_PICTURE_PREVIEW = 177;

// The picture file dialog's extra panel: the preview check box and the place
// of the preview pane.
constexpr int IDD_FILE_PREVIEW_PANEL = 65;
constexpr int IDC_PREVIEW_CHECK = 32831;
constexpr int IDC_PREVIEW_PLACE = 32832;

// The picture pane that scrolls its picture while dragged.
constexpr int IDD_DRAG_IMAGE = 213;

// The about box.
constexpr int IDD_ABOUT = 222;
