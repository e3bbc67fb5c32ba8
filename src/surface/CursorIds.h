#pragma once

// Cursors of the design surface over a drawable and its grips (resources of
// the language library).
constexpr int IDCUR_SURFACE_MOVE = 276;      // over an object's body
constexpr int IDCUR_SURFACE_SIZE_NESW = 277; // bottom-left and top-right grips
constexpr int IDCUR_SURFACE_SIZE_WE = 278;   // left and right grips
constexpr int IDCUR_SURFACE_SIZE_NS = 279;   // top and bottom grips
constexpr int IDCUR_SURFACE_SIZE_NWSE = 280; // top-left and bottom-right grips
