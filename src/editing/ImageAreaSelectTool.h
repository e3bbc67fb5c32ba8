#pragma once

#include "surface/SelectTool.h"

// The select tool of the image area dialog: after every change the
// rectangle shows its rows again, selected or not.
class CImageAreaSelectTool : public CSelectTool {
public:
    void OnChanged() override;
};
