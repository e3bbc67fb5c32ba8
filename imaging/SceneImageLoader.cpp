#include "imaging/SceneImageLoader.h"

#include <filesystem>
#include <system_error>

ESceneImageResult LoadSceneImageFile(const CString& path, CDibBuffer& pixels)
{
    std::error_code error;
    if (!std::filesystem::exists(path.str(), error)) {
        return ESceneImageResult::Missing;
    }
    // Decoding goes through the picture class of the pictures library, which
    // this library does not have yet.
    return ESceneImageResult::Undecodable;
}
