#pragma once

#include "xml/FileNumber.h"

// What the action of an image set or a text link leads to, numbered as an
// Action's Kind: a panorama scene, a flat-picture scene (both named by the
// scene's picture), or a web address with a browser target.
enum class EActionKind : int {
    PanoramaScene = 0,
    FlatScene = 1,
    WebAddress = 2,
};
