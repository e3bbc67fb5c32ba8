#pragma once

#include "panorama/SceneTransition.h"

// Fades the old image into the new one byte by byte.
class CCrossFade : public CSceneTransition {
public:
    // out = a - ((p * 1024 / 100) * (a - b) >> 10) for every byte, a old and
    // b new; buffers smaller than the size are left alone.
    void Blend(int percent) override;
};
