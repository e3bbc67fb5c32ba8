#pragma once

// Resource and control ids of the skin page, looked up in the language
// library (the page's own template is IDD_SKIN_PAGE of the shell).

// The page's controls: the two captions, the buttons that switch the tool
// bars, the places of the tool bars, the canvas and the inspector, and the
// splitter between canvas and inspector.
constexpr int IDC_SKIN_TOOLS_CAPTION = 1226;
constexpr int IDC_SKIN_CANVAS_CAPTION = 1238;
constexpr int IDC_SKIN_SHOW_ELEMENT_TOOLS = 1019;
constexpr int IDC_SKIN_SHOW_BUTTON_TOOLS = 1018;
constexpr int IDC_SKIN_TOOLS_PLACE = 1006;
constexpr int IDC_SKIN_CANVAS_PLACE = 1007;
constexpr int IDC_SKIN_INSPECTOR_PLACE = 1017;
constexpr int IDC_SKIN_SPLITTER = 1143;

// The tool bar dialogs, their tool bars and pictures.
constexpr int IDD_SKIN_ELEMENT_TOOLS = 133;
constexpr int IDR_SKIN_ELEMENT_TOOLS = 145;
constexpr int IDB_SKIN_ELEMENT_TOOLS = 226;
constexpr int IDD_SKIN_BUTTON_TOOLS = 186;
constexpr int IDR_SKIN_BUTTON_TOOLS = 184;
constexpr int IDB_SKIN_BUTTON_TOOLS = 227;

// The canvas and the place of the tour window's top left in it.
constexpr int IDD_SKIN_CANVAS = 140;
constexpr int IDC_SKIN_WINDOW_PLACE = 1011;

// The canvas's context menus: with a selection, and without.
constexpr int IDR_SKIN_SELECTION_MENU = 139;
constexpr int IDR_SKIN_WINDOW_MENU = 169;
