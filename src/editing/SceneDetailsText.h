#pragma once

#include "base/CString.h"

// The texts of the scene list page's details of a picture.

// The file size in kilobytes: a whole number, cut down, from 1 up and for 0;
// two significant digits below 1 ("0.5", "0.12").
CString FileSizeText(float kilobytes);
// "width*height" in pixels.
CString ImageSizeText(int width, int height);
