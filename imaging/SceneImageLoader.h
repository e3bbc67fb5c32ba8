#pragma once

#include "platform/base/CString.h"
#include "platform/gdi/DibBuffer.h"

// How decoding a scene picture ended.
enum class ESceneImageResult {
    Loaded,
    OutOfMemory, // memory or a pixel buffer could not be had
    Undecodable, // the file exists but could not be read or decoded
    Missing,     // the file does not exist
};

// Decodes the picture file at `path` into a 24-bit bottom-up buffer. Every
// failure of the picture decoder is turned into a result here; nothing is
// thrown.
ESceneImageResult LoadSceneImageFile(const CString& path, CDibBuffer& pixels);
