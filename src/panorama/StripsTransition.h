#pragma once

#include "panorama/SceneTransition.h"

// Opens the new image in ten vertical strips from their centres over the
// old one.
class CStripsTransition : public CSceneTransition {
public:
    static constexpr int kStripCount = 10;

    // Where one strip of the new image is taken from and drawn to, in view
    // columns: the source advances by the strip width w / 10 and is that
    // width rounded; the destination is trunc(p * strip width / 100 + 1)
    // wide, centred in its strip.
    struct CStrip {
        int sourceX = 0;
        int sourceWidth = 0;
        int destinationX = 0;
        int destinationWidth = 0;
    };
    static CStrip StripAt(int viewWidth, int percent, int index);

    void Blend(int percent) override;
};
