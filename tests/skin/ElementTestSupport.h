/*
 * Shared scaffolding for the skin element tests. The fixture resets the numbering counters, which
 * outlive a single test, so numbers in expectations start from 1. The row helpers read a test
 * panel after an element has filled it: captions check the order, while ContentsOf and
 * WriteContents carry the values from one filling of the panel to the next. The recording visitor
 * tells which handler an element's Accept reached, and the rig joins canvas, view, surface and a
 * canvas object into one working set.
 */
#pragma once

#include "props/PropertyItem.h"
#include "skin/ButtonKindCounters.h"
#include "skin/SkinNumbering.h"
#include "surface/DrawObject.h"
#include "surface/SkinElementVisitor.h"
#include "tests/support/SkinTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// The English library and fresh numbering.
class CSkinElementTest : public ::testing::Test {
protected:
    // A derived fixture that overrides SetUp has to call this one first, or its tests inherit the
    // numbers used up by earlier tests.
    void SetUp() override
    {
        UseEnglishLibrary();
        ResetButtonNumbering();
        ResetImageSetNumbering();
        ResetLabelNumbering();
        ResetTextLinkNumbering();
    }
};

// A drawable that only has a name, as the tour paths of the path drawing.
class CNamedObject : public CDrawObject {
public:
    explicit CNamedObject(CString name) : m_name(std::move(name)) {}
    CString GetName() const override { return m_name; }

private:
    CString m_name;
};

// Records the handlers called.
class CRecordingVisitor : public CSkinElementVisitor {
public:
#define QM_RECORD(Handler, Type)                                                                                       \
    bool Handler(Type&) override                                                                                       \
    {                                                                                                                  \
        visited.push_back(#Handler + 5);                                                                               \
        return true;                                                                                                   \
    }
    // The override in the macro turns a misspelt handler or a wrong element type in this list into
    // a compile error.
    QM_RECORD(VisitSceneUrlHotspot, CSceneUrlHotspot)
    QM_RECORD(VisitSceneTourHotspot, CSceneTourHotspot)
    QM_RECORD(VisitSceneSoundHotspot, CSceneSoundHotspot)
    QM_RECORD(VisitSceneImageHotspot, CSceneImageHotspot)
    QM_RECORD(VisitViewer, CViewerElement)
    QM_RECORD(VisitThumbnail, CThumbnailElement)
    QM_RECORD(VisitTextLinkSet, CTextLinkSetElement)
    QM_RECORD(VisitStatusbar, CStatusbarElement)
    QM_RECORD(VisitSceneDescription, CSceneDescriptionElement)
    QM_RECORD(VisitMap, CMapElement)
    QM_RECORD(VisitListbox, CListboxElement)
    QM_RECORD(VisitLabelSet, CLabelSetElement)
    QM_RECORD(VisitImageSet, CImageSetElement)
    QM_RECORD(VisitCombobox, CComboboxElement)
    QM_RECORD(VisitWindow, CWindowElement)
    QM_RECORD(VisitButtonSet, CButtonSetElement)
    QM_RECORD(VisitAgentInfo, CAgentInfoElement)
#undef QM_RECORD

    std::vector<std::string> visited;
};

inline std::vector<CString> CaptionsOf(const std::vector<int>& ids)
{
    std::vector<CString> captions;
    for (int id : ids) {
        captions.push_back(LoadResString(id));
    }
    return captions;
}

// The number of rows of a row and everything beneath it.
inline std::size_t RowCount(const CPropertyItem& row)
{
    // The row itself counts as 1, so a leaf gives 1 and a row with two leaves gives 3.
    std::size_t count = 1;
    for (int i = 0; i < row.GetChildCount(); ++i) {
        count += RowCount(*row.GetChild(i));
    }
    return count;
}

// The captions of every row after the placement head, in the panel's order.
inline std::vector<CString> CaptionsAfterHead(const CTestPropertyPanel& panel)
{
    std::vector<CString> captions;
    std::vector<CPropertyItem*> all = panel.All();
    // The head is the panel's first top-level row, skipped together with its descendants. This
    // relies on All() listing that whole branch before the other rows. An empty panel skips 0 rows
    // and gives no captions.
    std::size_t headRows = panel.rows.empty() ? 0 : RowCount(*panel.rows.front());
    for (std::size_t i = headRows; i < all.size(); ++i) {
        captions.push_back(all[i]->GetCaption());
    }
    return captions;
}

// What a value row holds.
struct CRowContent {
    // The order of the fields matters: ContentsOf fills them by position from a brace list. The
    // area stands last because that list leaves it out, so it starts as zeros and is filled in a
    // loop.
    CString text;
    int number = 0;
    CFontSpec font;
    CString imagePath;
    EActionKind linkKind = EActionKind::PanoramaScene;
    CString linkText;
    int linkTarget = 0;
    std::array<int, CPropValue::kAreaNumbers> area = {};
};

// Takes a copy of each value row, so the result stays usable after another element has filled the
// panel anew. Every slot is read whatever the row's type, and each row from Values() must have a
// value, since the pointer is used unchecked.
inline std::vector<CRowContent> ContentsOf(const CTestPropertyPanel& panel)
{
    std::vector<CRowContent> contents;
    for (const CPropertyItem* row : panel.Values()) {
        const CPropValue& value = *row->GetValue();
        CRowContent content{value.GetText(),     value.GetInt(),      value.GetFont(),      value.GetImagePath(),
                            value.GetLinkKind(), value.GetLinkText(), value.GetLinkTarget()};
        for (int i = 0; i < CPropValue::kAreaNumbers; ++i) {
            content.area[i] = value.GetAreaNumber(i);
        }
        contents.push_back(content);
    }
    return contents;
}

// Puts the contents into the panel's value rows, in order, as the grid's
// editors would.
inline void WriteContents(const CTestPropertyPanel& panel, const std::vector<CRowContent>& contents)
{
    std::vector<CPropertyItem*> values = panel.Values();
    // Stops at the shorter of the two lists without reporting it, so a caller that needs a full
    // transfer compares the sizes first.
    for (std::size_t i = 0; i < values.size() && i < contents.size(); ++i) {
        CPropValue& value = *values[i]->GetValue();
        const CRowContent& content = contents[i];
        value.SetText(content.text);
        value.SetInt(content.number);
        value.SetFont(content.font);
        value.SetImagePath(content.imagePath);
        value.SetLinkKind(content.linkKind);
        value.SetLinkText(content.linkText);
        value.SetLinkTarget(content.linkTarget);
        // This i hides the row index; value and content were bound before the loop and still
        // belong to the outer row.
        for (int i = 0; i < CPropValue::kAreaNumbers; ++i) {
            value.SetAreaNumber(i, content.area[i]);
        }
    }
}

#include "surface/Canvas.h"
#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "tests/surface/SurfaceDoubles.h"

// The surface suite's canvas, counting the requests to keep it in view.
class CScrollingCanvas : public CTestCanvas {
public:
    using CTestCanvas::CTestCanvas;
    // Only counts; the base version is not called.
    void ScrollIntoView() override { ++scrolled; }

    int scrolled = 0;
};

// A canvas object wired as a page wires it: a canvas of the given size, its
// surface and view.
template <class CanvasObject>
struct CCanvasRig {
    CCanvasRig(int width, int height) : canvas(width, height)
    {
        canvas.position = CPoint(3, 4);
        // The links run in both directions and point at this rig's own members, so a copied rig
        // would still refer to the one it was copied from.
        surface.SetView(&view);
        surface.SetCanvasObject(&element);
        view.SetSurface(&surface);
        view.SetWnd(&canvas);
        canvas.SetSurface(&surface);
        element.SetCanvas(&canvas);
    }

    // Members are destroyed in reverse order: the element goes first and the canvas last, after
    // the objects that were given its address.
    CScrollingCanvas canvas;
    CDesignView view;
    CDesignSurface surface;
    CanvasObject element;
};
