#pragma once

#include "gdi/DC.h"
#include "services/MainWindowServices.h"
#include "surface/Canvas.h"
#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "surface/SelectTool.h"
#include "surface/SkinElementVisitor.h"
#include "tests/support/ScratchFolder.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A drawable that fills its bounds with a colour, can be duplicated and
// placed, and counts the calls the machinery makes on it.
class CTestObject : public CDrawObject {
public:
    CTestObject(int x, int y, int width, int height, COLORREF color = 0x0000FF, CString name = "")
        : m_color(color),
          m_name(std::move(name))
    {
        SetBounds(x, y, width, height);
    }

    CString GetName() const override { return m_name; }
    void FillProperties() override { ++filled; }
    void ApplyProperties() override { ++applied; }
    void OnMoved() override { ++moved; }
    void OnBoundsChanged() override { ++boundsChanged; }
    void ReloadResources() override { ++reloaded; }
    void AssignNumber() override { ++numbered; }
    bool Accept(CSkinElementVisitor& visitor) override
    {
        if (onAccept) {
            onAccept(visitor);
        }
        return true;
    }
    void Draw(CDC& dc) override { FillBounds(dc, m_color); }
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override
    {
        auto copy = std::make_unique<CTestObject>(*this);
        copy->SetBounds(x, y, GetWidth(), GetHeight());
        return copy;
    }
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override
    {
        auto created = std::make_unique<CTestObject>(0, 0, 0, 0, m_color, m_name);
        created->SetBoundsChecked(x, y, 30, 20);
        return created;
    }

    CTestObject(const CTestObject& other) : CDrawObject(other), m_color(other.m_color), m_name(other.m_name) {}

    int filled = 0;
    int applied = 0;
    int moved = 0;
    int boundsChanged = 0;
    int reloaded = 0;
    int numbered = 0;
    // Called by Accept, which outlives the object in the caller's hands.
    std::function<void(CSkinElementVisitor&)> onAccept;

private:
    COLORREF m_color;
    CString m_name;
};

// A canvas that records what the surface asks of its window.
class CTestCanvas : public CCanvas {
public:
    CTestCanvas(int width = 200, int height = 150) : width(width), height(height) {}

    void SetSurface(CDesignSurface* s) override { surface = s; }
    CDesignSurface* GetSurface() const override { return surface; }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    CPoint GetPosition() const override { return position; }
    void MoveTo(int x, int y, int w, int h) override
    {
        position = CPoint(x > 0 ? x : 0, y > 0 ? y : 0);
        width = w;
        height = h;
    }
    void SetWidth(int w) override { width = w; }
    void SetHeight(int h) override { height = h; }
    void ScrollIntoView() override {}
    void Invalidate() override { ++invalidated; }
    void SetFocus() override { ++focused; }
    void ShowTip(const CString& text, int x, int y) override { tips.push_back(text); }
    void KillTip() override { ++tipsKilled; }
    std::optional<CPoint> GetPointerPosition() const override { return pointer; }
    void SetCursor(int id) override { cursor = id; }

    CDesignSurface* surface = nullptr;
    int width;
    int height;
    CPoint position;
    int invalidated = 0;
    int focused = 0;
    std::vector<CString> tips;
    int tipsKilled = 0;
    std::optional<CPoint> pointer;
    int cursor = 0;
};

// Picture files made for a test in a folder of their own, deleted with it.
class CPictureFiles {
public:
    // A PNG of that size in one colour, with one pixel of `markerColor` at
    // `marker`; answers its path.
    CString Write(int width, int height, COLORREF color, CPoint marker, COLORREF markerColor);

private:
    ScratchFolder m_folder;
    int m_count = 0;
};

// The status bar of the main window.
class CTestMainWindow : public CMainWindowServices {
public:
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 0; }
    int GetExtraHeight() const override { return 0; }
    void SetStatusText(const CString& text) override { texts.push_back(text); }

    std::vector<CString> texts;
};

// A design surface wired as a page wires it: drawing, view on a test canvas,
// canvas object on the same canvas, and a select tool.
struct CSurfaceRig {
    CSurfaceRig();

    // Adds a test object to the drawing and answers it.
    CTestObject* Add(int x, int y, int width, int height, COLORREF color = 0x0000FF, CString name = "");
    // Press, drag steps and release, as the canvas window sends them.
    void DragAlong(std::initializer_list<CPoint> points);

    CDrawing drawing;
    CTestCanvas canvas;
    CDesignView view;
    CCanvasObject canvasObject;
    CDesignSurface surface;
    CSelectTool tool;
    CTestMainWindow mainWindow;
};
