#pragma once

// Ids of the strings of the rows that every drawable's property list shares.

constexpr int IDS_PROP_PLACEMENT = 62252; // the head category
constexpr int IDS_PROP_PLACEMENT_DESC = 62233;
constexpr int IDS_PROP_POSITION = 62279;
constexpr int IDS_PROP_SIZE = 62253;
constexpr int IDS_PROP_X = 62280;
constexpr int IDS_PROP_Y = 62281;
constexpr int IDS_PROP_WIDTH = 62254;
constexpr int IDS_PROP_HEIGHT = 62255;
constexpr int IDS_PROP_X_DESC = 62274;
constexpr int IDS_PROP_Y_DESC = 62275;
constexpr int IDS_PROP_WIDTH_DESC = 62235;
constexpr int IDS_PROP_HEIGHT_DESC = 62236;

constexpr int IDS_PROP_APPEARANCE = 62256; // an element's own category
constexpr int IDS_PROP_APPEARANCE_DESC = 62237;
constexpr int IDS_PROP_BEHAVIOR = 62270; // the link or action category
constexpr int IDS_PROP_BEHAVIOR_DESC = 62272;
