#pragma once

// A screenshot of the whole X screen, as the user sees it, saved as PNG:
// `xwd -root` takes it (the toolkit's screen context repeats its first read
// within one process), and the window dump is turned into a picture here.
#include <wx/image.h>

#include <string>

namespace e2e {

// The picture of an X window dump file (ZPixmap, true colour, 24 or 32 bits
// per pixel); an image that is not Ok when the file is not one.
wxImage ReadWindowDump(const std::string& path);

// Takes the root window's picture and saves it as a PNG file at `pngPath`;
// false when xwd or the saving failed.
bool SaveRootScreenshot(const std::string& pngPath);

} // namespace e2e
