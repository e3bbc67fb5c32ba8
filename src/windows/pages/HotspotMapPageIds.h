#pragma once

// Resource ids of the map and hotspot pages, looked up in the language
// library (their page templates are the shell's: 194 and 200).

// The design view dialog, with both scroll bars, and the placeholder of
// its canvas.
constexpr int IDD_DESIGN_VIEW = 201;
constexpr int IDC_DESIGN_VIEW_CANVAS = 1172;

// The context menu of the objects on a picture.
constexpr int IDR_OBJECT_MENU = 386;

// The hotspot page: its captions, the places of the scene list pane, the
// tool bar, the design view, the link map and the property inspector; the
// tool bar and its pictures (normal, under the pointer, disabled).
constexpr int IDC_HOTSPOT_CAPTION = 1226;
constexpr int IDC_LINK_MAP_CAPTION = 1227;
constexpr int IDC_HOTSPOT_SCENE_LIST = 1025;
constexpr int IDC_HOTSPOT_TOOLBAR = 1169;
constexpr int IDC_HOTSPOT_DESIGN_VIEW = 1173;
constexpr int IDC_HOTSPOT_LINK_MAP = 1174;
constexpr int IDC_HOTSPOT_INSPECTOR = 1017;
constexpr int IDR_HOTSPOT_TOOLBAR = 204;
constexpr int IDB_HOTSPOT_TOOLBAR_NORMAL = 230;
constexpr int IDB_HOTSPOT_TOOLBAR_HOT = 229;
constexpr int IDB_HOTSPOT_TOOLBAR_DISABLED = 228;

// The map page: its caption, the places of the tool-bar dialog, the design
// view and the property inspector; the tool-bar dialog, its tool bar and
// pictures.
constexpr int IDC_MAP_CAPTION = 1226;
constexpr int IDC_MAP_TOOLBAR = 1169;
constexpr int IDC_MAP_DESIGN_VIEW = 1165;
constexpr int IDC_MAP_INSPECTOR = 1017;
constexpr int IDD_MAP_TOOLBAR = 198;
constexpr int IDR_MAP_TOOLBAR = 196;
constexpr int IDB_MAP_TOOLBAR_NORMAL = 215;
constexpr int IDB_MAP_TOOLBAR_HOT = 216;
constexpr int IDB_MAP_TOOLBAR_DISABLED = 214;
