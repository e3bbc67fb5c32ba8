#pragma once

#include "imaging/SceneTransition.h"

// Fades the old image into the new one byte by byte.
class CCrossFade : public CSceneTransition {
public:
    void SetImages(const CDibBuffer* oldImage, const CDibBuffer* newImage) override;
    void SetOutput(CDibBuffer* output) override { m_output = output; }
    void SetSize(int width, int height) override;
    // out = a - ((p * 1024 / 100) * (a - b) >> 10) for every byte, a old and
    // b new; buffers smaller than the size are left alone.
    void Blend(int percent) override;
    void End() override;

private:
    const CDibBuffer* m_old = nullptr;
    const CDibBuffer* m_new = nullptr;
    CDibBuffer* m_output = nullptr;
    int m_width = 0;
    int m_height = 0;
};
