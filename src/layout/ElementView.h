#pragma once

#include "surface/DesignView.h"

// A design view that only shows its drawing: the background and the
// objects, without the grips and dotted frames of the selection (the
// publish options' preview of the tour window).
class CElementView : public CDesignView {
public:
    CElementView();
    ~CElementView() override;

    void Render(CDC& dc) override;
};
