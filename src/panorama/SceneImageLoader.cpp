/*
 * Decodes a picture file into a pixel buffer that is moved, not copied, to the caller, and turns
 * the picture exceptions into result codes.
 */
#include "panorama/SceneImageLoader.h"

#include "pictures/ApplyResourceException.h"
#include "pictures/DecodeException.h"
#include "pictures/FIOException.h"
#include "pictures/OutOfMemoryException.h"
#include "pictures/Picture.h"

#include <new>

CDibBuffer LoadPicturePixels(CPicture& picture, const CString& path)
{
    CDibBuffer pixels;
    if (picture.LoadFromFile(path)) {
        pixels = picture.TakeBmpData(); // the decoded buffer itself, not a copy
    }
    // Comes after the buffer was taken, and also runs when the load returned false and pixels is
    // still empty.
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
        // The caller's buffer is replaced only on success; after a failure it keeps its former
        // contents.
        pixels = std::move(decoded);
        return ESceneImageResult::Loaded;
    } catch (const FIOException&) {
        return ESceneImageResult::Missing;
    } catch (const DecodeException&) {
        return ESceneImageResult::Undecodable;
    } catch (const OutOfMemoryException&) {
        return ESceneImageResult::OutOfMemory;
    } catch (const ApplyResourceException&) {
        // Failing to get a pixel buffer counts as lack of memory.
        return ESceneImageResult::OutOfMemory;
    } catch (const std::bad_alloc&) {
        return ESceneImageResult::OutOfMemory;
    }
}
