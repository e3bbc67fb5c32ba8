#pragma once

// The metrics of the font selected into a device context, in pixels.
// tmHeight = tmAscent + tmDescent; tmInternalLeading is the part of it above
// the em height.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmWeight = 0;
};
