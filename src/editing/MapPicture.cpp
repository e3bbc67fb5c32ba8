/*
 * Tries a new picture in a local object that is then dropped, keeping only its path. The releasing
 * callback runs while the map's objects still exist, before RemoveAll.
 */
#include "editing/MapPicture.h"

#include "pictures/DisplayPicture.h"
#include "surface/Drawing.h"

void CMapPicture::Clear(const std::function<void()>& releasing)
{
    if (releasing) {
        releasing();
    }
    m_path = CString();
    m_map.RemoveAll();
}

bool CMapPicture::Replace(const CString& path, const std::function<void()>& releasing)
{
    CDisplayPicture picture;
    if (path.IsEmpty() || !picture.LoadFromFile(path)) {
        return false;
    }
    Clear(releasing);
    m_path = path;
    return true;
}
