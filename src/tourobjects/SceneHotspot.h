#pragma once

#include "tourobjects/Hotspot.h"

// The base of the hotspots placed on a scene on the hotspot page: drawn as
// their picture or as a disc with a ring in their colour; their rows go to
// the hotspot page's property panel.
class CSceneHotspot : public CHotspot {
public:
    // The disc's diameter when there is no picture.
    static constexpr int kDiscSize = 15;

    // The picture centred at its own size; without one a disc of the colour
    // at the centre of the box and a ring 2 pixels around it.
    void Draw(CDC& dc) override;
    // The common rows with the Color row, on the hotspot page's panel.
    void FillProperties() override;
    void ApplyProperties() override;

protected:
    using CHotspot::CHotspot;

    // Every scene kind starts its rows with the Visible choice.
    void FillTypeProperties(CPropertyCategoryItem& behaviour) override;
    void ApplyTypeProperties() override;
};
