#include "publish/PictureProbe.h"

#include "codecs/Image.h"
#include "services/FileUtilities.h"

#include <new>

EPictureProbe ProbePictureSize(const CString& path, CSize& size)
{
    size = CSize();
    if (!FileExists(path))
        return EPictureProbe::Missing;
    try {
        CImage image;
        if (!image.Load(path))
            return EPictureProbe::Undecodable;
        size = CSize(image.Width(), image.Height());
        return EPictureProbe::Loaded;
    } catch (const std::bad_alloc&) {
        return EPictureProbe::OutOfMemory;
    }
}
