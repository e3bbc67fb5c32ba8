/*
 * Wires a complete surface out of the rig's own members and drives it with added objects, mouse
 * gestures and generated picture files.
 */
#include "SurfaceDoubles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

CSurfaceRig::CSurfaceRig()
{
    surface.SetDrawing(&drawing);
    surface.SetView(&view);
    surface.SetCanvasObject(&canvasObject);
    surface.SetMainWindowServices(&mainWindow);
    view.SetSurface(&surface);
    view.SetWnd(&canvas);
    canvasObject.SetCanvas(&canvas);
    canvas.SetSurface(&surface);
    surface.SetTool(&tool);
}

CTestObject* CSurfaceRig::Add(int x, int y, int width, int height, COLORREF color, CString name)
{
    auto object = std::make_unique<CTestObject>(x, y, width, height, color, std::move(name));
    // The surface takes ownership; the returned pointer is only borrowed.
    return static_cast<CTestObject*>(surface.AddObject(std::move(object)));
}

void CSurfaceRig::DragAlong(std::initializer_list<CPoint> points)
{
    // Needs at least one point: {a, b, c} presses at a, drags to b and c, and releases at c, while
    // a single point gives a click without a drag.
    const CPoint* first = points.begin();
    surface.LButtonDown(first->x, first->y);
    for (const CPoint* p = first + 1; p != points.end(); ++p) {
        surface.Drag(p->x, p->y);
    }
    const CPoint& last = *(points.end() - 1);
    surface.LButtonUp(last.x, last.y);
}

CString CPictureFiles::Write(int width, int height, COLORREF color, CPoint marker, COLORREF markerColor)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateBitmap(width, height));
    CDC dc(bitmap);
    dc.FillRect(CRect(0, 0, width, height), CBrush(color));
    dc.SetPixel(marker.x, marker.y, markerColor);
    // The counter rises before use, giving picture1.png, picture2.png and so on, so a later file
    // does not overwrite an earlier one.
    CString path((m_folder / ("picture" + std::to_string(++m_count) + ".png")).c_str());
    EXPECT_TRUE(dc.SavePng(path));
    return path;
}
