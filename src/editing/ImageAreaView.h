#pragma once

#include "surface/DesignView.h"

// The view of the image area dialog's canvas: the canvas colour, the
// picture shrunk by the dialog's scale (and further, never enlarged, to fit
// the canvas) and centred, then the rectangle and its selection.
class CImageAreaView : public CDesignView {
public:
    CImageAreaView();

    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    void Render(CDC& dc) override;
    // Where the picture is drawn in the canvas; empty without a picture.
    CRect PictureRect() const;

private:
    double m_scale = 1;
};
