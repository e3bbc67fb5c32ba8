/*
 * Paints a loaded picture, or only the background while the hidden flag is set. Both ways of
 * loading end in Shown, which clears the flag and repaints.
 */
#include "windows/common/PicturePreviewPane.h"

#include "pictures/PicturePreview.h"
#include "windows/common/PaneResourceIds.h"

CPicturePreviewPane::CPicturePreviewPane(CWnd* parent) : CPaneDialog(IDD_PICTURE_PREVIEW, parent) {}

bool CPicturePreviewPane::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    SetPaintsWholeBackground();
    return true;
}

void CPicturePreviewPane::SetPicture(const CString& path)
{
    // The load's outcome is not checked: the hidden flag is cleared and the pane repainted either
    // way.
    m_picture.LoadFromFile(path);
    Shown();
}

void CPicturePreviewPane::SetPictureFromResource(int id)
{
    m_picture.LoadFromResource(id, "bitmap");
    Shown();
}

void CPicturePreviewPane::HidePicture()
{
    // The picture stays loaded, but only setting a picture again clears this flag.
    m_hidden = true;
    Invalidate(false);
}

void CPicturePreviewPane::Shown()
{
    m_hidden = false;
    Invalidate(false);
}

void CPicturePreviewPane::OnPaint(CWindowPaint& paint)
{
    const CRect client = GetClientRect();
    m_paint.Paint(paint, client.Size(),
                  [this, &client](CDC& dc) { PaintPicturePreview(dc, client.Size(), m_picture, m_hidden); });
}

void CPicturePreviewPane::OnSize(int type, int cx, int cy)
{
    Invalidate(false); // centred anew in the new size
}
