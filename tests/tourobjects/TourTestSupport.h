#pragma once

#include "tests/support/DomOutline.h"

#include "base/CString.h"
#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "props/PropertyItem.h"
#include "props/PropertyPanelInterface.h"
#include "surface/Drawing.h"
#include "tourobjects/HotspotEditor.h"
#include "tourobjects/TourPathEditor.h"
#include "xml/DomNode.h"

#include <gtest/gtest.h>

class CTourProject;

#include <memory>
#include <string>
#include <vector>

namespace tourtest {

// Makes the packed English library the resource module (once per process).
void UseEnglishLibrary();

// A white drawing surface of the given size and a device context on it.
class CCanvasPixels {
public:
    CCanvasPixels(int width, int height);
    CDC& Dc() { return m_dc; }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }

private:
    CBitmap m_bitmap;
    CDC m_dc;
};

// A property panel that keeps the rows it is given.
class CPanelDouble : public CPropertyPanelInterface {
public:
    void Clear() override
    {
        rows.clear();
        ++cleared;
    }
    void AddItem(std::unique_ptr<CPropertyItem> row) override { rows.push_back(std::move(row)); }
    void Refresh() override { ++refreshed; }
    void InvalidateGrid() override { ++invalidated; }

    // The first row of that caption, categories searched too; throws when
    // there is none.
    CPropertyItem& Row(const char* caption) const;
    bool HasRow(const char* caption) const;
    // The captions of the top rows and of their children, depth first,
    // "Category{...}" for categories.
    std::string Captions() const;

    std::vector<std::unique_ptr<CPropertyItem>> rows;
    int cleared = 0;
    int refreshed = 0;
    int invalidated = 0;
};

// The tour-path page as the timeline objects see it; everything settable.
class CTourPathEditorDouble : public CTourPathEditor {
public:
    CDrawing* GetFrameDrawing() const override { return frames; }
    CDrawing* GetPathDrawing() const override { return paths; }
    const CDrawObject* GetTimeCursor() const override { return timeCursor; }
    bool IsFrameSelected(const CDrawObject* object) const override;
    const CDrawObject* GetSelectedPathObject() const override { return selectedPath; }
    int GetVisibleLeft() const override { return visibleLeft; }
    int GetVisibleRight() const override { return visibleRight; }
    int GetScreenHeight() const override { return screenHeight; }
    void EnsureTimelineWidth(int x) override { widenedFor.push_back(x); }
    void OnTimeCursorMoved(int x) override { cursorMovedTo.push_back(x); }
    void OnPathRenamed() override { ++renamed; }
    CPropertyPanelInterface* GetFramePropertyPanel() override { return panel; }
    CPropertyPanelInterface* GetTrackPropertyPanel() override { return panel; }
    CPathThumbnailProvider* GetThumbnailProvider() override { return thumbnails; }

    CDrawing* frames = nullptr;
    CDrawing* paths = nullptr;
    const CDrawObject* timeCursor = nullptr;
    std::vector<const CDrawObject*> selectedFrames;
    const CDrawObject* selectedPath = nullptr;
    int visibleLeft = 0;
    int visibleRight = 100000;
    int screenHeight = 0;
    std::vector<int> widenedFor;
    std::vector<int> cursorMovedTo;
    int renamed = 0;
    CPropertyPanelInterface* panel = nullptr;
    CPathThumbnailProvider* thumbnails = nullptr;
};

// The hotspot page as scene hotspots and the link map see it.
class CHotspotEditorDouble : public CHotspotEditor {
public:
    bool IsHotspotSelected(const CDrawObject* hotspot) const override;
    void InvalidateSceneSurface() override { calls.push_back("invalidate"); }
    void SelectSceneInList(const CString& imagePath) override { calls.push_back("select " + imagePath.str()); }
    void FitOn() override { calls.push_back("fit on"); }
    void FitOff() override { calls.push_back("fit off"); }

    std::vector<const CDrawObject*> selected;
    std::vector<std::string> calls;
};

// Registers the doubles (and a project) for a test and unregisters them
// afterwards.
class CRegisteredServices {
public:
    CRegisteredServices(CTourPathEditor* tourPath, CHotspotEditor* hotspots, CTourProject* project);
    ~CRegisteredServices();
    CRegisteredServices(const CRegisteredServices&) = delete;
    CRegisteredServices& operator=(const CRegisteredServices&) = delete;
};

// The timeline at its first scale (step 10, rows of 20, no thumbnails), with
// a frame drawing and a path drawing registered as the tour-path page's.
class CTimelineFixture : public ::testing::Test {
protected:
    CTimelineFixture();
    ~CTimelineFixture() override;

    CDrawing frames;
    CDrawing paths;
    CTourPathEditorDouble editor;

private:
    CRegisteredServices m_services;
};

} // namespace tourtest
