/*
 * Keeps a scene's file size and pixel size as a cache of its picture file. RefreshFileSize is the
 * cheap check; when it answers false, the caller loads the picture and hands it to LoadImageInfo,
 * as CTourProject does.
 */
#include "tourproject/SceneRecord.h"

#include "pictures/DisplayPicture.h"
#include "services/FileUtilities.h"

namespace {

float KilobytesOf(const CString& path)
{
    return static_cast<float>(static_cast<double>(GetFileSizeOf(path)) / 1024.0);
}

} // namespace

void CSceneRecord::LoadImageInfo(const CDisplayPicture& picture)
{
    ClearImageInfo();
    if (FileExists(imagePath)) {
        m_fileSize = KilobytesOf(imagePath);
    }
    if (picture.IsLoaded()) {
        m_width = picture.GetWidth();
        m_height = picture.GetHeight();
    }
    // Set even when the picture did not load, so that an existing but unreadable file is not
    // decoded again at the next query.
    m_infoLoaded = true;
}

bool CSceneRecord::RefreshFileSize()
{
    if (!FileExists(imagePath)) {
        return false;
    }
    m_fileSize = KilobytesOf(imagePath);
    // Width and height stay as the last LoadImageInfo left them.
    return m_infoLoaded;
}

void CSceneRecord::ClearImageInfo()
{
    m_fileSize = 0;
    m_width = 0;
    m_height = 0;
    m_infoLoaded = false;
}
