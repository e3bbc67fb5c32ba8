#pragma once

#include "editing/DragImageOffset.h"
#include "pictures/DisplayPicture.h"
#include "windows/common/BufferedPaint.h"
#include "windows/common/PaneDialog.h"

#include <functional>

// A child pane (template 213) that shows a picture at its own size from an
// offset and scrolls it while the user drags it with the left button; each
// step of a drag goes to the offset handler, through which the image
// compression dialog keeps its two panes scrolled together.
class CDragImagePane : public CPaneDialog {
public:
    using OffsetHandler = std::function<void(int x, int y)>;

    explicit CDragImagePane(CWnd* parent = nullptr);

    void SetOffsetHandler(OffsetHandler handler) { m_onOffset = std::move(handler); }
    // Loads the picture file (one that does not load shows nothing).
    void SetPicture(const CString& path);
    // The picture point at the pane's top left, as given.
    void SetOffset(int x, int y);
    CPoint GetOffset() const { return m_drag.GetOffset(); }

protected:
    bool OnInitDialog() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnCaptureChanged() override;
    void OnPaint(CWindowPaint& paint) override;

private:
    CDisplayPicture m_picture;
    CDragImageOffset m_drag;
    OffsetHandler m_onOffset;
    CBufferedPaint m_paint;
};
