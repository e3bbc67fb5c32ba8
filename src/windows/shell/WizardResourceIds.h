#pragma once

// Resource ids of the new-project wizard, looked up in the language library.

// The wizard: its tabs, the area of its pages and its exit button (OK and
// Cancel are IDOK and IDCANCEL).
constexpr int IDD_NEW_PROJECT_WIZARD = 164;
constexpr int IDC_WIZARD_TABS = 1081;
constexpr int IDC_WIZARD_PAGE_AREA = 1084;
constexpr int IDC_WIZARD_EXIT = 1018;

// The new-from-skin page: the skin list, the place of the preview, the
// target path and its browse button.
constexpr int IDD_NEW_FROM_SKIN_PAGE = 165;
constexpr int IDC_SKIN_LIST = 1086;
constexpr int IDC_SKIN_PREVIEW_PLACE = 1087;
constexpr int IDC_NEW_PROJECT_BROWSE = 1089;
constexpr int IDC_NEW_PROJECT_PATH = 1090;

// The open-existing page: the recent projects, the path and its browse
// button.
constexpr int IDD_OPEN_PROJECT_PAGE = 166;
constexpr int IDC_RECENT_PROJECTS = 1082;
constexpr int IDC_OPEN_PROJECT_PATH = 1083;
constexpr int IDC_OPEN_PROJECT_BROWSE = 1091;
