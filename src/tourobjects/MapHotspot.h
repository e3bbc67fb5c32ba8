#pragma once

#include "tourobjects/Hotspot.h"

// The base of the hotspots placed on the tour map on the map page: drawn as
// their picture or as a blue frame; their colour is kept and saved but not
// drawn, and their visible flag keeps what was read. Their rows go to the
// map page's property panel.
class CMapHotspot : public CHotspot {
public:
    static constexpr COLORREF kFrameColor = 0xFF0000; // blue
    static constexpr int kFrameWidth = 2;

    // The picture centred at its own size; without one a 2-pixel blue
    // rectangle over the box.
    void Draw(CDC& dc) override;
    // Map hotspots show no text in a viewer.
    CString GetHintText() const override { return {}; }
    // The common rows without the Color row, on the map page's panel.
    void FillProperties() override;
    void ApplyProperties() override;

protected:
    using CHotspot::CHotspot;
};
