#pragma once

#include "surface/SkinElement.h"

class CCanvas;

// The canvas itself seen as a drawable, so that it can show and take
// property rows and be locked when nothing is selected. It is never placed
// in a drawing: it answers 0 for its position and size, ignores every
// geometry setter and draws nothing. Its window is the canvas
// it is given (the canvas window, which the owner keeps beside it).
class CCanvasObject : public CSkinElement {
public:
    CCanvasObject() = default;

    void SetCanvas(CCanvas* canvas) { m_canvas = canvas; }
    CCanvas* GetCanvas() const { return m_canvas; }

    void ReloadResources() override {}
    int GetX() const override { return 0; }
    int GetY() const override { return 0; }
    int GetWidth() const override { return 0; }
    int GetHeight() const override { return 0; }
    void SetX(int) override {}
    void SetY(int) override {}
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    void SetBoundsChecked(int, int, int, int) override {}
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override { return nullptr; }

private:
    CCanvas* m_canvas = nullptr;
};
