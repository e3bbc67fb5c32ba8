#pragma once

// Cursors of the design surfaces (resources of the language library).

// Over a drawable's body and over its grips.
constexpr int IDCUR_SURFACE_MOVE = 276;      // over an object's body
constexpr int IDCUR_SURFACE_SIZE_NESW = 277; // bottom-left and top-right grips
constexpr int IDCUR_SURFACE_SIZE_WE = 278;   // left and right grips
constexpr int IDCUR_SURFACE_SIZE_NS = 279;   // top and bottom grips
constexpr int IDCUR_SURFACE_SIZE_NWSE = 280; // top-left and bottom-right grips
// Over empty surface of the hotspot and map pages.
constexpr int IDCUR_SURFACE_ARROW = 357;

// While a place tool is current: the skin page's elements.
constexpr int IDCUR_PLACE_VIEWER = 263;
constexpr int IDCUR_PLACE_MAP = 256;
constexpr int IDCUR_PLACE_IMAGE_SET = 264;
constexpr int IDCUR_PLACE_LIST_BOX = 255;
constexpr int IDCUR_PLACE_COMBO_BOX = 248;
constexpr int IDCUR_PLACE_THUMBNAIL = 266;
constexpr int IDCUR_PLACE_AGENT_INFO = 249;
constexpr int IDCUR_PLACE_TEXT_LINK_SET = 267;
constexpr int IDCUR_PLACE_SCENE_DESCRIPTION = 260;
constexpr int IDCUR_PLACE_STATUS_BAR = 262;
constexpr int IDCUR_PLACE_LABEL_SET = 253;
constexpr int IDCUR_PLACE_ELEMENT = 275; // a plain crosshair, for no kind in particular

// The button kinds 1 to 17, in kind order; the last four are also the
// hotspot tools' cursors (sound, web link, tour and image hotspots).
constexpr int IDCUR_PLACE_LEFT_BUTTON = 254;
constexpr int IDCUR_PLACE_RIGHT_BUTTON = 259;
constexpr int IDCUR_PLACE_UP_BUTTON = 268;
constexpr int IDCUR_PLACE_DOWN_BUTTON = 250;
constexpr int IDCUR_PLACE_ZOOM_IN_BUTTON = 269;
constexpr int IDCUR_PLACE_ZOOM_OUT_BUTTON = 245;
constexpr int IDCUR_PLACE_FORWARD_BUTTON = 251;
constexpr int IDCUR_PLACE_BACKWARD_BUTTON = 246;
constexpr int IDCUR_PLACE_RESET_BUTTON = 258;
constexpr int IDCUR_PLACE_PLAIN_BUTTON = 270;
constexpr int IDCUR_PLACE_STOP_BUTTON = 271;
constexpr int IDCUR_PLACE_CLOSE_BUTTON = 247;
constexpr int IDCUR_PLACE_MUTE_BUTTON = 257;
constexpr int IDCUR_PLACE_HELP_BUTTON = 252;
constexpr int IDCUR_PLACE_LINK_BUTTON = 272;
constexpr int IDCUR_PLACE_PLAY_BUTTON = 274;
constexpr int IDCUR_PLACE_SCENE_BUTTON = 261;
constexpr int IDCUR_PLACE_SOUND_HOTSPOT = IDCUR_PLACE_MUTE_BUTTON;
constexpr int IDCUR_PLACE_URL_HOTSPOT = IDCUR_PLACE_LINK_BUTTON;
constexpr int IDCUR_PLACE_TOUR_HOTSPOT = IDCUR_PLACE_PLAY_BUTTON;
constexpr int IDCUR_PLACE_IMAGE_HOTSPOT = IDCUR_PLACE_SCENE_BUTTON;

// The map page's compass tool.
constexpr int IDCUR_PLACE_COMPASS = 387;
