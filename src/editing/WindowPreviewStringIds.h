#pragma once

// Strings of the tour window's preview box: its name, its three categories,
// and the caption and description of each of its seven rows.
constexpr int IDS_WINDOW_PREVIEW_NAME = 62780;

constexpr int IDS_WINDOW_PREVIEW_BORDER = 62544;
constexpr int IDS_WINDOW_PREVIEW_TITLE_BAR = 62546;
constexpr int IDS_WINDOW_PREVIEW_CLOSE_BUTTON = 62545;

constexpr int IDS_WINDOW_PREVIEW_BORDER_COLOR = 62537;
constexpr int IDS_WINDOW_PREVIEW_BORDER_COLOR_DESC = 62530;
constexpr int IDS_WINDOW_PREVIEW_BORDER_DRAG_COLOR = 62538;
constexpr int IDS_WINDOW_PREVIEW_BORDER_DRAG_COLOR_DESC = 62531;
constexpr int IDS_WINDOW_PREVIEW_TITLE_COLOR = 62539;
constexpr int IDS_WINDOW_PREVIEW_TITLE_COLOR_DESC = 62532;
constexpr int IDS_WINDOW_PREVIEW_TITLE_DRAG_COLOR = 62540;
constexpr int IDS_WINDOW_PREVIEW_TITLE_DRAG_COLOR_DESC = 62533;
constexpr int IDS_WINDOW_PREVIEW_IMAGE = 62541;
constexpr int IDS_WINDOW_PREVIEW_IMAGE_DESC = 62534;
constexpr int IDS_WINDOW_PREVIEW_MO_IMAGE = 62542;
constexpr int IDS_WINDOW_PREVIEW_MO_IMAGE_DESC = 62535;
constexpr int IDS_WINDOW_PREVIEW_MD_IMAGE = 62543;
constexpr int IDS_WINDOW_PREVIEW_MD_IMAGE_DESC = 62536;
