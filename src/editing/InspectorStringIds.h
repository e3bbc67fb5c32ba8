#pragma once

// Ids of the strings of the property inspector and of the dialogs its grid
// opens.

// Tips of the panel's sort buttons.
constexpr int IDS_SORT_ALPHABETICALLY_TIP = 62703;
constexpr int IDS_SORT_BY_CATEGORY_TIP = 62704;

// File dialogs of the grid's dialog rows: filter labels and titles.
constexpr int IDS_PICTURE_FILTER = 62572;
constexpr int IDS_SOUND_FILTER = 62574;
constexpr int IDS_SOUND_TITLE = 62575;
constexpr int IDS_WEB_PAGE_TITLE = 62622;
constexpr int IDS_WEB_PAGE_FILTER = 62623;
constexpr int IDS_PICTURE_TITLE = 62625;
// The box of a picture that does not load: caption, text.
constexpr int IDS_PICTURE_ERROR_CAPTION = 62667;
constexpr int IDS_PICTURE_ERROR_TEXT = 62668;

// The labels over the link dialog's scene list.
constexpr int IDS_LINK_PANORAMA_LABEL = 62790;
constexpr int IDS_LINK_FLAT_IMAGE_LABEL = 62791;

// The image area: the rectangle's name and its rows (captions, then
// descriptions in the same order).
constexpr int IDS_AREA_NAME = 62587;
constexpr int IDS_AREA_WINDOW = 62674;
constexpr int IDS_AREA_WINDOW_WIDTH = 62675;
constexpr int IDS_AREA_WINDOW_HEIGHT = 62676;
constexpr int IDS_AREA_BACKGROUND = 62677;
constexpr int IDS_AREA_PICTURE = 62678;
constexpr int IDS_AREA_IMAGE = 62679;
constexpr int IDS_AREA_PICTURE_WIDTH = 62680;
constexpr int IDS_AREA_PICTURE_HEIGHT = 62681;
constexpr int IDS_AREA_BAR = 62682;
constexpr int IDS_AREA_X = 62683;
constexpr int IDS_AREA_Y = 62684;
constexpr int IDS_AREA_WIDTH = 62685;
constexpr int IDS_AREA_HEIGHT = 62686;
constexpr int IDS_AREA_COLOR = 62687;
constexpr int IDS_AREA_WINDOW_WIDTH_DESC = 62688;
constexpr int IDS_AREA_WINDOW_HEIGHT_DESC = 62689;
constexpr int IDS_AREA_BACKGROUND_DESC = 62690;
constexpr int IDS_AREA_IMAGE_DESC = 62691;
constexpr int IDS_AREA_PICTURE_WIDTH_DESC = 62692;
constexpr int IDS_AREA_PICTURE_HEIGHT_DESC = 62693;
constexpr int IDS_AREA_X_DESC = 62694;
constexpr int IDS_AREA_Y_DESC = 62695;
constexpr int IDS_AREA_WIDTH_DESC = 62696;
constexpr int IDS_AREA_HEIGHT_DESC = 62697;
constexpr int IDS_AREA_COLOR_DESC = 62698;
