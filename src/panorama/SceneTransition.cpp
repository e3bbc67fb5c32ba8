/*
 * Keeps the borrowed buffers and a view size that is never negative; End clears the pointers but
 * leaves the size.
 */
#include "panorama/SceneTransition.h"

#include <algorithm>

void CSceneTransition::SetImages(const CDibBuffer* oldImage, const CDibBuffer* newImage)
{
    m_old = oldImage;
    m_new = newImage;
}

void CSceneTransition::SetSize(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
}

void CSceneTransition::End()
{
    m_old = nullptr;
    m_new = nullptr;
    m_output = nullptr;
}
