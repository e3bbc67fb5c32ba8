#pragma once

#include "base/CString.h"
#include "base/Size.h"

// What loading a picture to measure it gave.
enum class EPictureProbe {
    Loaded,      // the size is set
    Missing,     // no readable file at the path
    Undecodable, // the file is not a picture that the codecs read
    OutOfMemory,
};

// Loads the picture at `path` to learn its size in pixels.
EPictureProbe ProbePictureSize(const CString& path, CSize& size);
