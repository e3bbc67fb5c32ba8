#pragma once

#include "xml/FileNumber.h"

// The projection of a scene's picture, numbered as a scene's ImageType.
enum class EProjectionKind : int {
    Sphere = 0,
    Cylinder = 1,
    Flat = 2,
};

// The projection a picture is shown and published with: a number outside
// the three is a flat picture.
constexpr EProjectionKind ShownProjection(EProjectionKind kind)
{
    return kind == EProjectionKind::Sphere || kind == EProjectionKind::Cylinder ? kind : EProjectionKind::Flat;
}
