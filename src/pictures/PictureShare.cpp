/*
 * Remembers decoded pictures by path through weak pointers, so a file is decoded again only after
 * its last user has gone.
 */
#include "pictures/PictureShare.h"

#include "codecs/FileBytes.h"
#include "codecs/PictureDecoder.h"
#include "pictures/PremultipliedPixels.h"

CPictureShare::CPictureShare(Decoder decode) : m_decode(std::move(decode))
{
    if (!m_decode) {
        m_decode = [](std::span<const std::uint8_t> bytes) { return DecodePicture(bytes); };
    }
}

std::shared_ptr<const CDecodedPicture> CPictureShare::Get(const std::string& path)
{
    // Creates the entry on first use. If reading or decoding throws, failed stays false and a
    // later call tries again.
    CEntry& entry = m_entries[path];
    if (entry.failed) {
        return nullptr;
    }
    if (std::shared_ptr<const CDecodedPicture> held = entry.picture.lock()) {
        return held;
    }
    std::shared_ptr<const CDecodedPicture> made;
    if (const auto bytes = ReadFileBytes(path)) {
        if (std::optional<CPictureData> picture = m_decode(*bytes)) {
            made = Make(*picture);
        }
    }
    entry.failed = !made;
    entry.picture = made;
    return made;
}

std::shared_ptr<const CDecodedPicture> CPictureShare::Make(CPictureData& picture)
{
    auto made = std::make_shared<CDecodedPicture>();
    // The alpha plane is made first, because it decides the pixel form and TakeDib24 may give up
    // the picture's data.
    made->alpha = AlphaDib(picture);
    made->pixels = made->alpha.IsEmpty() ? picture.TakeDib24() : PremultipliedDib(picture);
    return made;
}
