#pragma once

// Ids of the strings and built-in pictures of the language library that the
// tour objects name.

// Built-in GIF pictures: the compass of the map; the marks of the default
// and of the automatic tour path, plain and on a selected row.
constexpr int IDG_COMPASS = 385;
constexpr int IDG_DEFAULT_PATH = 193;
constexpr int IDG_DEFAULT_PATH_SELECTED = 289;
constexpr int IDG_AUTOMATIC_PATH = 391;
constexpr int IDG_AUTOMATIC_PATH_SELECTED = 392;

// Names; a hotspot's or a track's number follows its kind's name.
constexpr int IDS_IMAGE_HOTSPOT_NAME = 62561;
constexpr int IDS_SOUND_HOTSPOT_NAME = 62564;
constexpr int IDS_TOUR_HOTSPOT_NAME = 62569;
constexpr int IDS_URL_HOTSPOT_NAME = 62570;
constexpr int IDS_COMPASS_NAME = 62805;
constexpr int IDS_TOUR_PATH_NAME = 62562;
constexpr int IDS_KEYFRAME_NAME = 62556;
// The name of the tour-path page's automatic path.
constexpr int IDS_SPECIAL_PATH = 62553;

// The two answers of the yes/no choice rows.
constexpr int IDS_CHOICE_YES = 62361;
constexpr int IDS_CHOICE_NO = 62362;
// The two pan directions of a keyframe.
constexpr int IDS_DIRECTION_CLOCKWISE = 62499;
constexpr int IDS_DIRECTION_COUNTERCLOCKWISE = 62500;

// Hotspot rows.
constexpr int IDS_HOTSPOT_POSITION_DESC = 62501;
constexpr int IDS_HOTSPOT_SIZE_DESC = 62502;
constexpr int IDS_HOTSPOT_COLOR = 62503;
constexpr int IDS_HOTSPOT_COLOR_DESC = 62510;
constexpr int IDS_HOTSPOT_IMAGE = 62504;
constexpr int IDS_HOTSPOT_MO_IMAGE = 62505;
constexpr int IDS_HOTSPOT_MD_IMAGE = 62506;
constexpr int IDS_HOTSPOT_IMAGE_DESC = 62511;
constexpr int IDS_HOTSPOT_MO_IMAGE_DESC = 62512;
constexpr int IDS_HOTSPOT_MD_IMAGE_DESC = 62513;
constexpr int IDS_HOTSPOT_HINT = 62507;
constexpr int IDS_HOTSPOT_HINT_DESC = 62514;
constexpr int IDS_HOTSPOT_HINT_COLOR = 62508;
constexpr int IDS_HOTSPOT_HINT_COLOR_DESC = 62515;
constexpr int IDS_HOTSPOT_VISIBLE = 62509;
constexpr int IDS_HOTSPOT_VISIBLE_DESC = 62706;
constexpr int IDS_HOTSPOT_LINKED_SCENE = 62520;
constexpr int IDS_HOTSPOT_LINKED_SCENE_DESC = 62518;
constexpr int IDS_HOTSPOT_SOUND = 62523;
constexpr int IDS_HOTSPOT_SOUND_DESC = 62522;
constexpr int IDS_HOTSPOT_TOUR_PATH = 62529;
constexpr int IDS_HOTSPOT_TOUR_PATH_DESC = 62528;
constexpr int IDS_HOTSPOT_HREF = 62526;
constexpr int IDS_HOTSPOT_HREF_DESC = 62524;
constexpr int IDS_HOTSPOT_TARGET = 62527;
constexpr int IDS_HOTSPOT_TARGET_DESC = 62525;

// Compass rows.
constexpr int IDS_COMPASS_POSITION = 62793;
constexpr int IDS_COMPASS_POSITION_DESC = 62799;
constexpr int IDS_COMPASS_BORDER_COLOR = 62794;
constexpr int IDS_COMPASS_BORDER_COLOR_DESC = 62800;
constexpr int IDS_COMPASS_BRIGHTNESS = 62795;
constexpr int IDS_COMPASS_BRIGHTNESS_DESC = 62801;
constexpr int IDS_COMPASS_IMAGE = 62796;
constexpr int IDS_COMPASS_IMAGE_DESC = 62802;
constexpr int IDS_COMPASS_LINKED_PANORAMA = 62797;
constexpr int IDS_COMPASS_LINKED_PANORAMA_DESC = 62803;
constexpr int IDS_COMPASS_INITIAL_ANGLE = 62798;
constexpr int IDS_COMPASS_INITIAL_ANGLE_DESC = 62804;

// Tour path rows.
constexpr int IDS_TRACK_NAME = 62484;
constexpr int IDS_TRACK_NAME_DESC = 62479;
constexpr int IDS_TRACK_LENGTH = 62485;
constexpr int IDS_TRACK_LENGTH_DESC = 62481;
constexpr int IDS_TRACK_SOUND = 62486;
constexpr int IDS_TRACK_SOUND_DESC = 62482;
constexpr int IDS_TRACK_AUTO_PLAY = 62487;
constexpr int IDS_TRACK_AUTO_PLAY_DESC = 62483;
constexpr int IDS_TRACK_LOOP = 62851;
constexpr int IDS_TRACK_LOOP_DESC = 62852;

// Keyframe rows; flat scenes use the second set of view captions.
constexpr int IDS_FRAME_PATH = 62488;
constexpr int IDS_FRAME_PATH_DESC = 62748;
constexpr int IDS_FRAME_NAME = 62489;
constexpr int IDS_FRAME_NAME_DESC = 62749;
constexpr int IDS_FRAME_SCENE = 62490;
constexpr int IDS_FRAME_SCENE_DESC = 62750;
constexpr int IDS_FRAME_TIME = 62491;
constexpr int IDS_FRAME_TIME_DESC = 62751;
constexpr int IDS_FRAME_PAN = 62492;
constexpr int IDS_FRAME_TILT = 62493;
constexpr int IDS_FRAME_FOV = 62494;
constexpr int IDS_FRAME_FLAT_PAN = 62496;
constexpr int IDS_FRAME_FLAT_TILT = 62497;
constexpr int IDS_FRAME_FLAT_FOV = 62498;
constexpr int IDS_FRAME_PAN_DESC = 62752;
constexpr int IDS_FRAME_TILT_DESC = 62753;
constexpr int IDS_FRAME_FOV_DESC = 62754;
constexpr int IDS_FRAME_DIRECTION = 62495;
