#pragma once

// Ids of the canvas windows' templates in the language library.

constexpr int IDD_CANVAS = 138;           // an editor canvas: an empty child
constexpr int IDD_LINK_MAP = 207;         // the link map of the hotspot page
constexpr int IDC_LINK_MAP_CANVAS = 1175; // the placeholder of its canvas
