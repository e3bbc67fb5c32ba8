// CPicture over any bytes, the way the viewer and the publisher use it: a
// failure is one of the picture exceptions, and a loaded picture hands out
// its pixels at its own size and scaled.
#include "tests/fuzz/FuzzSupport.h"

#include "pictures/Exception.h"
#include "pictures/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPicture picture;
    try {
        if (!picture.LoadFromBuffer(std::span<const std::uint8_t>(data, size)))
            return 0;
        const CSize pictureSize = picture.GetPixelSize();
        const CDibBuffer own = picture.GetBmpData();
        FuzzCheck(own.Width() == pictureSize.cx && own.Height() == pictureSize.cy,
                  "the pixels have the picture's size");
        const CDibBuffer scaled = picture.GetScaledBmpData(48, 0);
        FuzzCheck(scaled.Width() == 48, "a scaled copy has the width asked for");
    } catch (const Exception&) {
        // Decoding failed, or a scaled copy of that shape cannot be made.
    }
    return 0;
}
