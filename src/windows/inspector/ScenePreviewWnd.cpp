/*
 * Draws a scene's picture into an off-screen frame and copies that to the window in one step.
 * Setting or hiding a picture only changes state and invalidates; OnPaint does the drawing.
 */
#include "windows/inspector/ScenePreviewWnd.h"

#include "gdi/DC.h"
#include "pictures/PicturePreview.h"
#include "ui/WindowPaint.h"

bool CScenePreviewWnd::Create(CWnd* parent, const CRect& rect)
{
    if (!CreateChild(parent, rect, 0, WS_VISIBLE | WS_BORDER)) {
        return false;
    }
    SetPaintsWholeBackground();
    return true;
}

void CScenePreviewWnd::SetPicture(const CString& path)
{
    // The same path is not read again while its picture is loaded, but a file that failed to load
    // is tried anew on each call.
    if (path != m_path || !m_picture.IsLoaded()) {
        m_path = path;
        m_picture.Release();
        if (!path.IsEmpty()) {
            m_picture.LoadFromFile(path);
        }
    }
    m_hidden = false;
    Invalidate(false);
}

void CScenePreviewWnd::HidePicture()
{
    // The picture stays loaded, so showing the same path again needs no file access.
    m_hidden = true;
    Invalidate(false);
}

void CScenePreviewWnd::ShowScene(bool wanted, const CString& imagePath)
{
    if (wanted && !imagePath.IsEmpty()) {
        SetPicture(imagePath);
    } else {
        HidePicture();
    }
}

void CScenePreviewWnd::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    CBitmap frame;
    if (!frame.CreateCompatibleBitmap(nullptr, client.Width(), client.Height())) {
        m_paintShortage.Failed(this);
        return;
    }
    m_paintShortage.Succeeded();
    CDC dc(frame);
    PaintPicturePreview(dc, client.Size(), m_picture, m_hidden);
    paint.Blit(frame.GetSurface());
}
