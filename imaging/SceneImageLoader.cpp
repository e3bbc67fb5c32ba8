#include "imaging/SceneImageLoader.h"

#include "imaging/codecs/FileBytes.h"
#include "imaging/codecs/PictureDecoder.h"

#include <filesystem>
#include <new>
#include <system_error>

// Decodes through the picture codecs; the picture class of the pictures
// library, once there, takes this place with its exceptions mapped here.
ESceneImageResult LoadSceneImageFile(const CString& path, CDibBuffer& pixels)
{
    std::error_code error;
    if (!std::filesystem::exists(path.str(), error)) {
        return ESceneImageResult::Missing;
    }
    try {
        std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path.str());
        if (!bytes) {
            return ESceneImageResult::Undecodable;
        }
        std::optional<CDibBuffer> decoded = DecodePictureToDib(*bytes);
        if (!decoded || decoded->IsEmpty()) {
            return ESceneImageResult::Undecodable;
        }
        pixels = std::move(*decoded);
        return ESceneImageResult::Loaded;
    } catch (const std::bad_alloc&) {
        return ESceneImageResult::OutOfMemory;
    }
}
