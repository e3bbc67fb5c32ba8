#pragma once

// Ids of the resources of the language library that the panorama viewer and
// its picture loading name.

// The navigation strip (192 x 24: eight buttons of 24 x 24).
constexpr int IDB_VIEWER_STRIP = 393;

// The boxes of a picture that cannot be decoded and of one that cannot be
// opened: text, the picture's path, tail, under the title.
constexpr int IDS_PICTURE_UNDECODABLE_TEXT = 62816;
constexpr int IDS_PICTURE_UNDECODABLE_TITLE = 62817;
constexpr int IDS_PICTURE_MISSING_TEXT = 62818;
constexpr int IDS_PICTURE_MISSING_TITLE = 62819;
constexpr int IDS_PICTURE_UNDECODABLE_TAIL = 62843;
constexpr int IDS_PICTURE_MISSING_TAIL = 62844;

// The box of a view whose pixels cannot be had.
constexpr int IDS_NO_VIEW_MEMORY_TEXT = 62847;
constexpr int IDS_NO_VIEW_MEMORY_TITLE = 62848;
