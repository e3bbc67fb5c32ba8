/*
 * Builds a filled bitmap for tests to draw on and reads pixels back through a device context. The
 * readers share one scan, row by row from the top and left to right, with the right and bottom
 * edges of the area left out.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

CCanvas::CCanvas(int width, int height, COLORREF background)
{
    EXPECT_TRUE(bitmap.CreateBitmap(width, height));
    dc.SelectObject(bitmap);
    dc.FillRect(CRect(0, 0, width, height), CBrush(background));
}

std::string Picture(const CDC& dc, const CRect& area, const std::map<COLORREF, char>& legend)
{
    std::string text;
    for (int y = area.top; y < area.bottom; ++y) {
        if (y != area.top) {
            text += '\n';
        }
        for (int x = area.left; x < area.right; ++x) {
            const auto found = legend.find(dc.GetPixel(x, y));
            text += found == legend.end() ? '?' : found->second;
        }
    }
    return text;
}

CRect InkBounds(const CDC& dc, const CRect& area, COLORREF background)
{
    // Starts empty, and the union ignores an empty rectangle, so the origin is not pulled into the
    // bounds.
    CRect bounds;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (dc.GetPixel(x, y) != background) {
                bounds.UnionRect(bounds, CRect(x, y, x + 1, y + 1));
            }
        }
    }
    return bounds;
}

int CountColor(const CDC& dc, const CRect& area, COLORREF color)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += dc.GetPixel(x, y) == color;
        }
    }
    return count;
}
