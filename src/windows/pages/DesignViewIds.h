#pragma once

// Resource ids of the design view dialog that the map and hotspot pages
// share, looked up in the language library.

// The dialog, with both scroll bars, and the placeholder of its canvas.
constexpr int IDD_DESIGN_VIEW = 201;
constexpr int IDC_DESIGN_VIEW_CANVAS = 1172;
