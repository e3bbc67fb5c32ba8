#pragma once

#include "base/CString.h"

enum class EResaveResult {
    Saved,
    SourceNotLoaded,  // missing, unreadable or not a picture
    TargetNotWritten, // the JPEG could not be encoded or written
};

// Loads a picture file (BMP, or whatever format its content shows), raises it
// to 24 bits per pixel unless it is grey-scale, and saves it as a JPEG file
// at `quality` (1 to 100). The target is written whole or not at all.
EResaveResult ResaveAsJpeg(const CString& source, const CString& target, int quality);
