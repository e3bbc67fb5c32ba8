// One decoder over any bytes (the format is given by QM_FUZZ_FORMAT): it
// never crashes, and a picture it gives is one the program can use.
#include "tests/fuzz/FuzzSupport.h"

#include "codecs/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    std::optional<CPictureData> picture = DecodePicture(bytes, QM_FUZZ_FORMAT);
    if (!picture)
        return 0;
    FuzzCheck(CPictureData::SizeIsSupported(picture->Width(), picture->Height()), "a decoded size is supported");
    const int width = picture->Width();
    const int height = picture->Height();
    // Every pixel can be read: the corners and the middle, colour and alpha.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}, {width / 2, height / 2}}) {
        picture->ColorAt(x, y);
        picture->AlphaAt(x, y);
    }
    const CDibBuffer pixels = picture->ToDib24();
    FuzzCheck(pixels.Width() == width && pixels.Height() == height, "the 24-bit pixels have the picture's size");
    return 0;
}
