#include "imaging/SceneImageLoader.h"

#include "imaging/pictures/ApplyResourceException.h"
#include "imaging/pictures/DecodeException.h"
#include "imaging/pictures/FIOException.h"
#include "imaging/pictures/OutOfMemoryException.h"
#include "imaging/pictures/Picture.h"

#include <new>

CDibBuffer LoadPicturePixels(CPicture& picture, const CString& path)
{
    CDibBuffer pixels;
    if (picture.LoadFromFile(path)) {
        pixels = picture.GetBmpData();
    }
    picture.Release();
    return pixels;
}

ESceneImageResult LoadSceneImageFile(const CString& path, CDibBuffer& pixels)
{
    try {
        CPicture picture;
        CDibBuffer decoded = LoadPicturePixels(picture, path);
        if (decoded.IsEmpty()) {
            return ESceneImageResult::Undecodable;
        }
        pixels = std::move(decoded);
        return ESceneImageResult::Loaded;
    } catch (const FIOException&) {
        return ESceneImageResult::Missing;
    } catch (const DecodeException&) {
        return ESceneImageResult::Undecodable;
    } catch (const OutOfMemoryException&) {
        return ESceneImageResult::OutOfMemory;
    } catch (const ApplyResourceException&) {
        return ESceneImageResult::OutOfMemory;
    } catch (const std::bad_alloc&) {
        return ESceneImageResult::OutOfMemory;
    }
}
