#pragma once

#include "gdi/DibBuffer.h"

// A transition from the old view to the new one, drawn step by step into
// the viewer's output buffer. The buffers are not owned and must outlive the
// transition until End.
class CSceneTransition {
public:
    virtual ~CSceneTransition() = default;

    virtual void SetImages(const CDibBuffer* oldImage, const CDibBuffer* newImage);
    virtual void SetOutput(CDibBuffer* output) { m_output = output; }
    virtual void SetSize(int width, int height);
    // Draws the step `percent` (0 the old image, 100 the new one).
    virtual void Blend(int percent) = 0;
    // Before the first step.
    virtual void Begin() {}
    // Ends the transition and forgets its buffers; the viewer ends the
    // current transition when it installs another.
    virtual void End();

protected:
    const CDibBuffer* m_old = nullptr;
    const CDibBuffer* m_new = nullptr;
    CDibBuffer* m_output = nullptr;
    int m_width = 0;
    int m_height = 0;
};
