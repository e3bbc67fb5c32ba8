#pragma once

#include "xml/FileNumber.h"

// How the viewer changes to a scene, numbered as a scene's LoadingMode: a
// cross-fade, a zoom into the old view, or blinds (vertical strips).
enum class ELoadingMode : int {
    Fade = 0,
    Zoom = 1,
    Blinds = 2,
};
