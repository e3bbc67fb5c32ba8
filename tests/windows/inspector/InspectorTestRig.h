#pragma once

// A page as the inspector tests need one: a host window with a canvas of
// two boxes on a design surface and a property panel beside it, the boxes
// showing their rows in that panel.
#include "props/PlacementRows.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyNames.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyStringIds.h"
#include "props/PropertyValueItem.h"
#include "surface/CanvasObject.h"
#include "surface/CanvasWiring.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "surface/SelectTool.h"
#include "tests/support/GuiTestHelpers.h"
#include "tests/windows/shell/EnglishLibrary.h"
#include "windows/canvas/CanvasWnd.h"
#include "windows/inspector/PropertyPanel.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/uiaction.h>

// Captions of the boxes' own rows.
constexpr int IDS_TEST_TITLE = 62257;    // "Title"
constexpr int IDS_TEST_COLOR = 62258;    // "Background Color"
constexpr int IDS_TEST_IMAGE = 62259;    // "Background Image"
constexpr int IDS_TEST_FONT = 62442;     // "Font"
constexpr int IDS_TEST_PANORAMA = 62797; // "Linked Panorama"

// Selects the entry above the selected one of a drop list as the user does
// with the Up key, the pointer over the list.
inline void ChooseEntryAbove(wxChoice& list)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(list.ClientToScreen(wxPoint(5, 5)));
    list.SetFocus();
    guitest::Pump(50);
    const int before = list.GetSelection();
    simulator.Char(WXK_UP);
    EXPECT_TRUE(guitest::PumpUntil([&] { return list.GetSelection() == before - 1; }, 2000));
}

// A box filled with its colour that shows the placement head and an
// Appearance category (title, colour, picture, font) and reads them back.
class CRowBox : public CDrawObject {
public:
    CRowBox(CString name, CRect bounds, COLORREF color, CString title, CPropertyPanelInterface& panel)
        : name(std::move(name)),
          color(color),
          title(std::move(title)),
          m_panel(panel)
    {
        SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    }

    CString GetName() const override { return name; }
    void Draw(CDC& dc) override { FillBounds(dc, color); }
    void FillProperties() override
    {
        m_panel.Clear();
        m_rows.Reset();
        m_panel.AddItem(m_placement.Build(*this, IDS_PROP_X_DESC, IDS_PROP_WIDTH_DESC));
        auto appearance = MakeCategoryRow(IDS_PROP_APPEARANCE, true, true, IDS_PROP_APPEARANCE_DESC);
        m_rows.Keep(kTitle, appearance->AddItem(MakeTextRow(IDS_TEST_TITLE, title, IDS_PROP_APPEARANCE_DESC)));
        m_rows.Keep(kColor, appearance->AddItem(MakeColorRow(IDS_TEST_COLOR, color, IDS_PROP_APPEARANCE_DESC)));
        m_rows.Keep(kImage, appearance->AddItem(MakeDialogRow(IDS_TEST_IMAGE, image, kDialogImageFile,
                                                              kClearToDefaultImage, IDS_PROP_APPEARANCE_DESC)));
        appearance->AddItem(MakeFontRow(IDS_TEST_FONT, CFontSpec(), IDS_PROP_APPEARANCE_DESC));
        m_panel.AddItem(std::move(appearance));
        auto behavior = MakeCategoryRow(IDS_PROP_BEHAVIOR, true, true, IDS_PROP_BEHAVIOR_DESC);
        auto panorama = MakeDialogRow(IDS_TEST_PANORAMA, NameOrDefault(""), kDialogSceneOrNone, kClearToUnset,
                                      IDS_PROP_BEHAVIOR_DESC);
        panorama->GetValue()->SetImagePath(scene);
        m_rows.Keep(kScene, behavior->AddItem(std::move(panorama)));
        m_panel.AddItem(std::move(behavior));
        m_panel.Refresh();
    }
    void ApplyProperties() override
    {
        ++applied;
        m_placement.Apply(*this);
        if (CPropertyItem* row = m_rows.Get(kTitle)) {
            title = row->GetTextValue();
        }
        if (CPropertyItem* row = m_rows.Get(kColor)) {
            color = row->GetColorValue();
        }
        if (CPropertyItem* row = m_rows.Get(kImage)) {
            image = row->GetTextValue();
        }
        if (CPropertyItem* row = m_rows.Get(kScene)) {
            scene = row->GetValue()->GetImagePath();
        }
    }

    CString name;
    COLORREF color;
    CString title;
    CString image = "/pictures/back.jpg";
    CString scene; // a panorama's image path
    int applied = 0;

private:
    enum Slot { kTitle, kColor, kImage, kScene };
    CPropertyPanelInterface& m_panel;
    CPlacementRows m_placement;
    CKeptRows m_rows;
};

// The select tool of a page: every change shows the selection's rows.
class CShowingSelectTool : public CSelectTool {
public:
    void OnChanged() override { m_surface->ShowSelectedProperties(); }
};

inline CDialogTemplate InspectorHostTemplate()
{
    CDialogTemplate host;
    host.caption = "Inspector host";
    host.size = CSize(580, 460);
    host.styles = {"popup", "caption"};
    CControlTemplate placeholder;
    placeholder.id = 1172;
    placeholder.kind = EControlKind::Static;
    placeholder.rect = CRect(540, 430, 570, 450);
    placeholder.text = "x";
    host.controls.push_back(placeholder);
    return host;
}

// Box a (red) at (20, 20) and box b (green) at (150, 150) on a canvas of
// 300 x 300 at (10, 10); the panel at (330, 10).
class InspectorRig : public ::testing::Test {
protected:
    InspectorRig() : host(InspectorHostTemplate())
    {
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(canvas.Create(&host));
        EXPECT_TRUE(panel.Create(&host));
        WireCanvas(surface, drawing, view, canvas, canvasObject, tool);
        panel.SetOwner(&surface);
        a = Add("Box1", CRect(20, 20, 100, 80), 0x0000FF, "Entrance");
        b = Add("Box2", CRect(150, 150, 230, 210), 0x00FF00, "Garden");

        canvas.MoveTo(10, 10, 300, 300);
        canvas.ShowWindow(SW_SHOW);
        panel.MoveWindow(330, 10, 220, 430);
        panel.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return panel.GetGrid().GetWx()->IsShownOnScreen(); });
        guitest::Pump(100);
    }
    ~InspectorRig() override { host.DestroyWindow(); }

    CRowBox* Add(const char* name, CRect bounds, COLORREF color, const char* title)
    {
        return static_cast<CRowBox*>(surface.AddObject(std::make_unique<CRowBox>(name, bounds, color, title, panel)));
    }

    // A real click at a point of a window's client area.
    void Click(CWnd& window, CPoint point)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(window.GetWx()->ClientToScreen(wxPoint(point.x, point.y)));
        guitest::Pump(30);
        simulator.MouseClick();
        guitest::Pump(50);
    }
    // The grid's row with that caption; -1 when none is listed.
    int RowOf(int captionId) const
    {
        const CPropertyRowList& rows = const_cast<CPropertyPanel&>(panel).GetGrid().GetRows();
        for (int i = 0; i < rows.GetCount(); ++i) {
            if (rows.GetAt(i)->GetCaption() == LoadResString(captionId)) {
                return i;
            }
        }
        return -1;
    }
    // The middle of the text part of a row's value cell.
    CPoint ValueText(int row)
    {
        CRect value = panel.GetGrid().GetGeometry().ValueRect(row);
        return CPoint(value.left + 10, value.top + 10);
    }
    CPropertyItem* RowAt(int row) { return panel.GetGrid().GetRows().GetAt(row); }

    CEnglishLibrary library;
    CDialog host;
    CCanvasWnd canvas;
    CPropertyPanel panel;
    CDrawing drawing;
    CDesignView view;
    CCanvasObject canvasObject;
    CDesignSurface surface;
    CShowingSelectTool tool;
    CRowBox* a = nullptr;
    CRowBox* b = nullptr;
};
