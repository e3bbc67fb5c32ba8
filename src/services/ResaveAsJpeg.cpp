/*
 * Converts one picture file to JPEG and stops at the first failing step, so an unreadable source
 * leaves the target untouched.
 */
#include "services/ResaveAsJpeg.h"

#include "codecs/Image.h"

EResaveResult ResaveAsJpeg(const CString& source, const CString& target, int quality)
{
    CImage image;
    if (!image.Load(source, PictureFormat::Any))
        return EResaveResult::SourceNotLoaded;
    if (!image.IsGrayScale())
        image.RaiseTo24Bits();
    image.SetJpegQuality(quality);
    return image.SaveJpeg(target) ? EResaveResult::Saved : EResaveResult::TargetNotWritten;
}
