/*
 * Turns encoded bytes into one held pixel buffer and hands it out as a copy, scaled, or by giving
 * it up. All loads end in Decode, which replaces the buffer on success and empties it on failure.
 * An empty buffer is the sole sign that no picture is held. The last error kind is written at some
 * failures and is not reset by a later success, so it means something only after a failure that
 * sets it.
 */
#include "pictures/Picture.h"

#include "base/ShellPath.h"
#include "codecs/FileBytes.h"
#include "codecs/PictureDecoder.h"
#include "gdi/DC.h"
#include "pictures/ApplyResourceException.h"
#include "pictures/DecodeException.h"
#include "pictures/FIOException.h"
#include "pictures/OutOfMemoryException.h"
#include "pictures/PremultipliedPixels.h"

#include <cmath>
#include <new>
#include <optional>

namespace {

constexpr const char* kLoadFromFile = "CPicture.LoadFromFile";
constexpr const char* kLoadFromBuffer = "CPicture.LoadFromBufferNoRelease";
constexpr const char* kLoadFromHGlobal = "CPicture.LoadFromHGlobalNoRelease";
constexpr const char* kGetScaledBmpData = "CPicture.GetScaledBmpData";
constexpr const char* kGetBmpData = "CPicture.GetBmpData";

// A size the pixel buffers can have, checked before it is turned into ints.
bool IsBufferSize(double width, double height)
{
    // The limits are tested before the casts, since converting a double outside the integer's
    // range is undefined. A side truncated to 0 is refused here too.
    return width >= 1 && height >= 1 && width <= CPictureData::kMaxDimension && height <= CPictureData::kMaxDimension &&
           CPictureData::SizeIsSupported(static_cast<long long>(width), static_cast<long long>(height));
}

} // namespace

void CPicture::Release()
{
    m_pixels = CDibBuffer();
}

bool CPicture::LoadFromFile(const CString& path)
{
    // Released before the path is checked, so a missing file also leaves no picture; that throw
    // does not change the last error kind.
    Release();
    if (!PathFileExists(path)) {
        throw FIOException(kLoadFromFile);
    }
    std::optional<CMeteredBlock> bytes;
    try {
        bytes = ReadFileBytes(path.str());
    } catch (const std::bad_alloc&) {
        m_lastErrorKind = kErrorOutOfMemory;
        throw OutOfMemoryException(kLoadFromFile);
    }
    if (!bytes) {
        // It exists but cannot be opened or read, as a folder cannot.
        return false;
    }
    return LoadFromBufferNoRelease(*bytes);
}

bool CPicture::LoadFromBuffer(std::span<const std::uint8_t> bytes)
{
    Release();
    return LoadFromBufferNoRelease(bytes);
}

bool CPicture::LoadFromHGlobal(std::vector<std::uint8_t> bytes)
{
    Release();
    return LoadFromHGlobalNoRelease(std::move(bytes));
}

bool CPicture::LoadFromBufferNoRelease(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        Release();
        m_lastErrorKind = kErrorDecode;
        throw DecodeException(kLoadFromBuffer);
    }
    // The decoders read the caller's bytes without changing them, so no copy
    // is needed.
    return Decode(bytes);
}

bool CPicture::LoadFromHGlobalNoRelease(std::vector<std::uint8_t> bytes)
{
    return Decode(bytes);
}

bool CPicture::Decode(std::span<const std::uint8_t> bytes)
{
    try {
        std::optional<CPictureData> picture = DecodePicture(bytes);
        if (!picture) {
            // The NoRelease loads can arrive with an older picture still held, so it is dropped
            // here. DecodeException is not a std::bad_alloc and passes the handler below.
            Release();
            m_lastErrorKind = kErrorDecode;
            throw DecodeException(kLoadFromHGlobal);
        }
        // Premultiplied colour is the picture over black, as the ground adds nothing: a channel of
        // 200 at half opacity becomes about 100. The held buffer is replaced only once the new one
        // is complete.
        m_pixels = picture->HasAlpha() ? PremultipliedDib(*picture) : picture->TakeDib24();
    } catch (const std::bad_alloc&) {
        Release();
        m_lastErrorKind = kErrorOutOfMemory;
        throw OutOfMemoryException(kLoadFromHGlobal);
    }
    return true;
}

CDibBuffer CPicture::GetBmpData() const
{
    if (!IsLoaded()) {
        return {};
    }
    try {
        return m_pixels.Clone();
    } catch (const std::bad_alloc&) {
        // The method is const, so the last error kind stays as it was.
        throw ApplyResourceException(kGetBmpData);
    }
}

CDibBuffer CPicture::TakeBmpData()
{
    CDibBuffer pixels = std::move(m_pixels);
    // Emptied explicitly, so that IsLoaded is false whatever the move leaves behind.
    m_pixels = CDibBuffer();
    return pixels;
}

CDibBuffer CPicture::GetScaledBmpData(int width, int height)
{
    if ((width < 1 && height < 1) || !IsLoaded()) {
        return {};
    }
    const double pictureWidth = m_pixels.Width();
    const double pictureHeight = m_pixels.Height();
    double scaledWidth = width;
    double scaledHeight = height;
    if (width < 1) {
        // At most one side is below 1 here, so the other gives the scale: a 400 x 300 picture
        // asked for at width 0 and height 100 becomes 133 x 100.
        scaledWidth = std::trunc(pictureWidth / pictureHeight * height);
    } else if (height < 1) {
        scaledHeight = std::trunc(pictureHeight / pictureWidth * width);
    }
    // Records the kind and builds the exception for both an unsupported size and a failed
    // allocation; the callers do the throwing.
    const auto noBuffer = [this] {
        m_lastErrorKind = kErrorPixelBuffer;
        return ApplyResourceException(kGetScaledBmpData);
    };
    if (!IsBufferSize(scaledWidth, scaledHeight)) {
        throw noBuffer();
    }
    CDibBuffer scaled;
    try {
        scaled = CDibBuffer(static_cast<int>(scaledWidth), static_cast<int>(scaledHeight));
    } catch (const std::bad_alloc&) {
        throw noBuffer();
    }
    try {
        CDC dc(scaled);
        Render(dc, 0, 0, scaled.Width(), scaled.Height());
    } catch (const std::bad_alloc&) {
        m_lastErrorKind = kErrorOutOfMemory;
        throw OutOfMemoryException(kGetScaledBmpData);
    }
    return scaled;
}

bool CPicture::Render(CDC& dc, int x, int y, int cx, int cy) const
{
    if (!IsLoaded()) {
        return false;
    }
    dc.StretchDib(m_pixels, CRect(x, y, x + cx, y + cy), DibFilter::Good);
    return true;
}
