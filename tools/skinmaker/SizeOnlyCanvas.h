/*
 * Lets the surface and view work without a window: the canvas remembers a surface pointer and a
 * size, while drawing, focus, tip and cursor requests do nothing.
 */
#pragma once

#include "surface/Canvas.h"

// The skin page's canvas as the skin maker needs it: a size and the surface,
// no window.
class CSizeOnlyCanvas : public CCanvas {
public:
    void SetSurface(CDesignSurface* surface) override { m_surface = surface; }
    CDesignSurface* GetSurface() const override { return m_surface; }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    CPoint GetPosition() const override { return {}; }
    // The position is dropped, so GetPosition gives the same default point after a move.
    void MoveTo(int, int, int width, int height) override
    {
        m_width = width;
        m_height = height;
    }
    void SetWidth(int width) override { m_width = width; }
    void SetHeight(int height) override { m_height = height; }
    void ScrollIntoView() override {}
    void Invalidate() override {}
    void SetFocus() override {}
    void ShowTip(const CString&, int, int) override {}
    void KillTip() override {}
    std::optional<CPoint> GetPointerPosition() const override { return std::nullopt; }
    void SetCursor(int) override {}

private:
    CDesignSurface* m_surface = nullptr;
    // This size holds until MoveTo, SetWidth or SetHeight replaces it.
    int m_width = 400;
    int m_height = 300;
};
