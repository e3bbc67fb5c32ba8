#pragma once

#include "imaging/SceneTransition.h"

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

    void SetImages(const CDibBuffer* oldImage, const CDibBuffer* newImage) override;
    void SetOutput(CDibBuffer* output) override { m_output = output; }
    void SetSize(int width, int height) override;
    void Blend(int percent) override;
    void End() override;

private:
    const CDibBuffer* m_old = nullptr;
    const CDibBuffer* m_new = nullptr;
    CDibBuffer* m_output = nullptr;
    int m_width = 0;
    int m_height = 0;
};
