#pragma once

#include "pictures/DisplayPicture.h"
#include "windows/common/BufferedPaint.h"
#include "windows/common/PaneDialog.h"

// A child pane (template 177) that shows one picture scaled to fit, never
// enlarged, and centred, on the button face colour; the picture file dialog,
// the sub-dialogs of the property grid, pages and the progress dialog place
// it over a placeholder of their own.
class CPicturePreviewPane : public CPaneDialog {
public:
    explicit CPicturePreviewPane(CWnd* parent = nullptr);

    // Loads the picture file and shows it (a file that does not load shows
    // nothing).
    void SetPicture(const CString& path);
    // The same with bitmap `id` of the language library.
    void SetPictureFromResource(int id);
    // Shows the background only, keeping the picture.
    void HidePicture();

    bool IsPictureHidden() const { return m_hidden; }
    const CDisplayPicture& GetPicture() const { return m_picture; }

protected:
    bool OnInitDialog() override;
    void OnPaint(CWindowPaint& paint) override;
    void OnSize(int type, int cx, int cy) override;

private:
    void Shown();

    CDisplayPicture m_picture;
    bool m_hidden = false;
    CBufferedPaint m_paint;
};
