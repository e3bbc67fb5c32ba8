#pragma once

#include "xml/FileNumber.h"

// How an image set sizes its picture, numbered as its SizeMode: drawn at its
// own size from the top left and cut to the bounds, the bounds fitted to the
// picture, or stretched to the bounds.
enum class ESizeMode : int {
    Actual = 0,
    FitPicture = 1,
    Stretch = 2,
};
