#pragma once

#include "base/CString.h"
#include "base/Size.h"
#include "gdi/DibBuffer.h"

#include <cstdint>
#include <span>
#include <vector>

class CDC;

// A picture decoded from a file or from bytes (JPEG, PNG, GIF or BMP, found
// from the content) and handed out as 24-bit bottom-up pixels, at its own
// size or scaled. Transparent pixels of a GIF or PNG come out as they would
// on a black ground. Failures throw the picture exceptions, whose text names
// the failing operation ("CPicture.LoadFromFile"); after a load that throws,
// no picture is held.
class CPicture {
public:
    // The last error kind, set before some throws.
    static constexpr int kErrorPixelBuffer = 1; // no pixel buffer could be made
    static constexpr int kErrorOutOfMemory = 2;
    static constexpr int kErrorDecode = 4;

    CPicture() = default;
    virtual ~CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Drops the held picture; nothing when none is held.
    void Release();

    // The context in which pixel buffers would be made. Every context here
    // takes the same 24-bit buffers, so it is only kept for the callers.
    void SetDC(const CDC* dc) { m_dc = dc; }

    // True when a picture was decoded. Throws FIOException when nothing is
    // at the path; a path that exists but cannot be opened or read (a
    // folder) gives false.
    bool LoadFromFile(const CString& path);

    // Release, then the NoRelease form.
    bool LoadFromBuffer(std::span<const std::uint8_t> bytes);
    bool LoadFromHGlobal(std::vector<std::uint8_t> bytes);

    // Decodes the bytes without releasing the held picture first (it is
    // replaced on success and gone after a failure). Empty bytes throw
    // DecodeException.
    bool LoadFromBufferNoRelease(std::span<const std::uint8_t> bytes);
    // Decodes bytes handed over to the picture, which frees them afterwards.
    bool LoadFromHGlobalNoRelease(std::vector<std::uint8_t> bytes);

    // A new buffer of the picture at its own size, owned by the caller;
    // empty when no picture is held.
    CDibBuffer GetBmpData() const;
    // The picture scaled to width x height. A width or height below 1 is
    // taken from the other by the picture's aspect ratio (truncated); empty
    // when both are below 1 or no picture is held.
    CDibBuffer GetScaledBmpData(int width, int height);
    // GetBmpData's buffer; empty when no picture is held.
    CDibBuffer GetBmpDataIfLoaded() const { return GetBmpData(); }
    // The held buffer itself, handed over to the caller without a copy; no
    // picture is held afterwards. Empty when none was held.
    CDibBuffer TakeBmpData();

    // Draws the whole picture stretched into the rectangle; false when no
    // picture is held.
    bool Render(CDC& dc, int x, int y, int cx, int cy) const;

    // (0, 0) when no picture is held.
    CSize GetPixelSize() const { return {m_pixels.Width(), m_pixels.Height()}; }

    bool IsLoaded() const { return !m_pixels.IsEmpty(); }
    int GetLastErrorKind() const { return m_lastErrorKind; }

private:
    bool Decode(std::span<const std::uint8_t> bytes);

    CDibBuffer m_pixels;
    const CDC* m_dc = nullptr;
    int m_lastErrorKind = 0;
};
