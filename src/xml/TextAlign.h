#pragma once

#include "xml/FileNumber.h"

// The alignment of a button's caption or a label's or text link's text,
// numbered as their TextAlign: the platform's text-alignment flags
// TA_LEFT, TA_RIGHT and TA_CENTER.
enum class ETextAlign : int {
    Left = 0,
    Right = 2,
    Center = 6,
};
