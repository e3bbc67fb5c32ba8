#pragma once

#include "surface/Canvas.h"

class CDesignSurface;

// A canvas that is a size and nothing more, for model code that asks a
// window's size (the skin page's canvas).
class CSizeOnlyCanvas : public CCanvas {
public:
    void SetSurface(CDesignSurface* surface) override { m_surface = surface; }
    CDesignSurface* GetSurface() const override { return m_surface; }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    CPoint GetPosition() const override { return {}; }
    void MoveTo(int, int, int w, int h) override { width = w, height = h; }
    void SetWidth(int w) override { width = w; }
    void SetHeight(int h) override { height = h; }
    void ScrollIntoView() override {}
    void Invalidate() override {}
    void SetFocus() override {}
    void ShowTip(const CString&, int, int) override {}
    void KillTip() override {}
    std::optional<CPoint> GetPointerPosition() const override { return std::nullopt; }
    void SetCursor(int) override {}

    int width = 400;
    int height = 300;

private:
    CDesignSurface* m_surface = nullptr;
};
