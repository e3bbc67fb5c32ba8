#pragma once

// Commands of the canvas context menus, which the canvas window hands to its
// design surface.
constexpr int ID_CANVAS_BRING_TO_FRONT = 32784;
constexpr int ID_CANVAS_SEND_TO_BACK = 32785;
constexpr int ID_CANVAS_LOCK = 32786;
constexpr int ID_CANVAS_COPY = 32787;
constexpr int ID_CANVAS_PASTE = 32788;
constexpr int ID_CANVAS_COMMAND_32857 = 32857;
constexpr int ID_CANVAS_COMMAND_32858 = 32858;
constexpr int ID_CANVAS_COMMAND_32859 = 32859;
