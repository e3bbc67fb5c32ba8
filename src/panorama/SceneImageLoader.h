#pragma once

#include "base/CString.h"
#include "gdi/DibBuffer.h"

class CPicture;

// How decoding a scene picture ended.
enum class ESceneImageResult {
    Loaded,
    OutOfMemory, // memory or a pixel buffer could not be had
    Undecodable, // the file exists but could not be read or decoded
    Missing,     // the file does not exist
};

// Decodes the picture file at `path` through `picture` (LoadFromFile, then
// TakeBmpData, then Release) into a 24-bit bottom-up buffer: the decoded
// buffer is handed over, so that the load holds one picture's pixels at its
// peak. Empty when the file exists but cannot be read. Throws the picture
// exceptions.
CDibBuffer LoadPicturePixels(CPicture& picture, const CString& path);

// The same with every failure of the picture turned into a result; nothing
// is thrown.
ESceneImageResult LoadSceneImageFile(const CString& path, CDibBuffer& pixels);
