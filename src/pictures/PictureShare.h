#pragma once

#include "codecs/PictureData.h"
#include "gdi/DibBuffer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

// A decoded picture as CDisplayPicture draws it; shared by every picture
// showing the same file and never changed once made.
struct CDecodedPicture {
    CDibBuffer pixels; // premultiplied by `alpha` when that is not empty
    CDibBuffer alpha;
};

// The pictures read during one piece of work (opening a project), by file
// path: each distinct file is read and decoded once and handed to every
// picture that shows it. The pictures hold it; the share only remembers it
// while one of them does, so it is released with its last user. A file that
// could not be read or decoded is not tried again.
class CPictureShare {
public:
    using Decoder = std::function<std::optional<CPictureData>(std::span<const std::uint8_t>)>;

    // `decode` defaults to DecodePicture with the codec chosen from the bytes.
    explicit CPictureShare(Decoder decode = {});

    // The picture of the file at `path`, or null when it cannot be read or
    // decoded. Throws std::bad_alloc when the pixels cannot be allocated.
    std::shared_ptr<const CDecodedPicture> Get(const std::string& path);

    // The pixels as drawn, from a decoded picture: premultiplied with an
    // alpha plane when the picture has transparent pixels.
    static std::shared_ptr<const CDecodedPicture> Make(CPictureData& picture);

private:
    struct CEntry {
        std::weak_ptr<const CDecodedPicture> picture;
        bool failed = false;
    };

    Decoder m_decode;
    std::map<std::string, CEntry> m_entries;
};
