#pragma once

#include "pictures/DisplayPicture.h"
#include "services/RepeatedShortage.h"
#include "ui/Wnd.h"

// The picture of the scene chosen in a scene dialog, scaled to fit and
// centred on the button face (PaintPicturePreview), or the face alone.
class CScenePreviewWnd : public CWnd {
public:
    // A child of the parent over the rectangle, shown.
    bool Create(CWnd* parent, const CRect& rect);
    // Shows the picture of the file; a file that does not load shows none.
    void SetPicture(const CString& path);
    void HidePicture();
    // The picture of the scene while `wanted` and a scene is chosen (its
    // image path not empty), else none.
    void ShowScene(bool wanted, const CString& imagePath);
    bool IsPictureShown() const { return !m_hidden && m_picture.IsLoaded(); }

protected:
    void OnPaint(CWindowPaint& paint) override;

private:
    CDisplayPicture m_picture;
    CString m_path;
    bool m_hidden = true;
    CRepeatedShortage m_paintShortage;
};
