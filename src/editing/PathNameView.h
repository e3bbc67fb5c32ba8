#pragma once

#include "surface/DesignView.h"

// The view of the tour-path page's path-name column: the background and one
// row header per path, without selection marks (a selected path shows
// itself).
class CPathNameView : public CDesignView {
public:
    void Render(CDC& dc) override;
};
