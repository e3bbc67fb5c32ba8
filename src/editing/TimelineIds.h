#pragma once

// Ids of the language library's resources that the tour-path timeline's
// plain classes name.

// The context menus of the keyframe canvas and of the path-name column.
constexpr int IDR_KEYFRAME_MENU = 192;
constexpr int IDR_PATH_NAME_MENU = 294;

// The question before a path is deleted.
constexpr int IDS_DELETE_PATH_CAPTION = 62656;
constexpr int IDS_DELETE_PATH_TEXT = 62657;
