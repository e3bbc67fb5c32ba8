/*
 * Holds either a plain colour or a shared decoded picture, and draws whichever is there. Public
 * loads first release the old content, so a failed load leaves nothing to draw. Files and
 * resources are decoded through LoadFromBytes, while the overload with a share takes pixels that
 * may already be in use elsewhere. Both drawing methods test colour mode first and otherwise go
 * through DrawPicture, which deals with transparency.
 */
#include "pictures/DisplayPicture.h"

#include "codecs/FileBytes.h"
#include "codecs/PictureDecoder.h"
#include "gdi/DC.h"
#include "pictures/PremultipliedPixels.h"
#include "res/ResourceLibrary.h"
#include "res/StringIds.h"
#include "services/MessageBoxes.h"

#include <new>
#include <optional>

namespace {

bool IsDefaultText(const CString& name)
{
    return name == LoadResString(IDS_DEFAULT_IMAGE);
}

} // namespace

bool CDisplayPicture::LoadOrFill(const CString& name, COLORREF colour)
{
    if (!IsDefaultText(name)) {
        return LoadFromFile(name);
    }
    // Release clears the colour flag, so it has to run before the flag is set.
    Release();
    m_colourMode = true;
    m_colour = colour;
    return true;
}

bool CDisplayPicture::LoadByName(const CString& name, int resourceId)
{
    return IsDefaultText(name) ? LoadFromResource(resourceId, kBuiltInKind) : LoadFromFile(name);
}

bool CDisplayPicture::LoadFromFile(const CString& path)
{
    Release();
    try {
        const std::optional<CMeteredBlock> bytes = ReadFileBytes(path.str());
        // LoadFromBytes handles its own shortage of memory, so the catch below serves the file
        // read and the box is shown once.
        return bytes && LoadFromBytes(*bytes);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryMessage();
        return false;
    }
}

bool CDisplayPicture::LoadFromFile(const CString& path, CPictureShare& share)
{
    Release();
    try {
        m_picture = share.Get(path.str());
        // Null also covers a file that failed earlier in the same share, which is not read again.
        return m_picture != nullptr;
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryMessage();
        return false;
    }
}

bool CDisplayPicture::LoadFromResource(int id, const std::string& kind)
{
    Release();
    const CResourceLibrary* module = GetResourceModule();
    const CPictureResource* resource = module ? module->FindPicture(kind, id) : nullptr;
    if (!resource) {
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(resource->bytes.data());
    return LoadFromBytes({data, resource->bytes.size()});
}

// Callers release first: this does not clear colour mode, and Draw would go on filling with the
// colour even with a picture held.
bool CDisplayPicture::LoadFromBytes(std::span<const std::uint8_t> bytes)
{
    try {
        std::optional<CPictureData> picture = DecodePicture(bytes);
        if (!picture) {
            return false;
        }
        m_picture = CPictureShare::Make(*picture);
        return true;
    } catch (const std::bad_alloc&) {
        Release();
        ShowOutOfMemoryMessage();
        return false;
    }
}

void CDisplayPicture::Draw(CDC& dc, const CRect& rect) const
{
    if (m_colourMode) {
        dc.FillRect(rect, CBrush(m_colour));
        return;
    }
    DrawPicture(dc, rect,
                [&rect](CDC& target, const CDibBuffer& source) { target.StretchDib(source, rect, DibFilter::Good); });
}

void CDisplayPicture::DrawPart(CDC& dc, const CRect& destination, CPoint sourceTopLeft) const
{
    if (m_colourMode) {
        dc.FillRect(destination, CBrush(m_colour));
        return;
    }
    DrawPicture(dc, destination,
                [&](CDC& target, const CDibBuffer& source) { target.DrawDibPart(source, destination, sourceTopLeft); });
}

// The callback must draw to the target and source it is given, because it is also handed to
// DrawPremultiplied and is not tied to the plain pixels.
void CDisplayPicture::DrawPicture(CDC& dc, const CRect& area,
                                  const std::function<void(CDC&, const CDibBuffer&)>& draw) const
{
    if (!m_picture) {
        return;
    }
    // An empty alpha plane marks an opaque picture, which needs no blending.
    if (m_picture->alpha.IsEmpty()) {
        draw(dc, m_picture->pixels);
        return;
    }
    try {
        DrawPremultiplied(dc, area, m_picture->pixels, m_picture->alpha, draw);
    } catch (const std::bad_alloc&) {
        // No memory for the blend: the picture as it lies on black.
        draw(dc, m_picture->pixels);
    }
}

void CDisplayPicture::Release()
{
    m_picture.reset();
    m_colourMode = false;
}
