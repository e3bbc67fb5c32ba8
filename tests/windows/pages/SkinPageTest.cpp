#include "tests/windows/pages/SkinPageTestRig.h"

#include "skin/ButtonSetElement.h"
#include "skin/MapElement.h"
#include "skin/ViewerElement.h"
#include "surface/CanvasCommandIds.h"

#include <typeindex>
#include <vector>

using namespace skintest;

namespace {

// Where the placing test puts each kind in a 700 x 450 window: the eleven
// element kinds, then the seventeen button kinds in rows of nine.
wxPoint PlaceOf(const CSkinTool& tool)
{
    static const std::map<ESkinPlace, wxPoint> places = {
        {ESkinPlace::Viewer, {10, 10}},
        {ESkinPlace::Map, {220, 10}},
        {ESkinPlace::ImageSet, {330, 10}},
        {ESkinPlace::Listbox, {390, 10}},
        {ESkinPlace::Combobox, {500, 10}},
        {ESkinPlace::Thumbnail, {10, 120}},
        {ESkinPlace::AgentInfo, {120, 120}},
        {ESkinPlace::TextLinkSet, {290, 120}},
        {ESkinPlace::SceneDescription, {400, 120}},
        {ESkinPlace::Statusbar, {510, 120}},
        {ESkinPlace::LabelSet, {290, 160}},
    };
    if (tool.place == ESkinPlace::ButtonSet) {
        const int index = tool.buttonKind - 1;
        return {10 + 60 * (index % 9), 230 + 30 * (index / 9)};
    }
    return places.at(tool.place);
}

} // namespace

// Every tool through its button on the tool bar and a click on the tour
// window, after the window was made larger by dragging its corner: each
// element lies at the click, numbered, selected, and the select tool is
// current again with its flag and button checked. The screenshot shows one
// element of each kind.
TEST_F(SkinPageRig, EveryToolPlacesItsKindAtTheClickAndTheSelectToolReturns)
{
    ASSERT_EQ(Window().GetWidth(), 400);
    ASSERT_EQ(Window().GetHeight(), 300);
    const CRect window = WindowCanvas().GetWindowRect();
    Drag(wxPoint(window.right + 6, window.bottom + 6), wxPoint(window.right + 306, window.bottom + 156));
    ASSERT_EQ(Window().GetWidth(), 700);
    ASSERT_EQ(Window().GetHeight(), 450);

    int placed = 0;
    for (const CSkinTool& tool : SkinTools()) {
        if (tool.place == ESkinPlace::Select)
            continue;
        SCOPED_TRACE(tool.commandId);
        ChooseTool(tool.commandId);
        ASSERT_TRUE(guitest::PumpUntil([&] { return owner.checks.IsChecked(tool.commandId); }, 2000));
        EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetPlaceTool());

        const wxPoint at = PlaceOf(tool);
        Click(OnWindow(at.x, at.y));
        ASSERT_TRUE(guitest::PumpUntil([&] { return Skin().GetCount() == placed + 1; }, 2000));
        CDrawObject* element = Skin().GetAt(placed);
        EXPECT_EQ(element->GetBounds().TopLeft(), CPoint(at.x, at.y));
        EXPECT_EQ(std::type_index(typeid(*element)), std::type_index(typeid(*Page().GetPlaceTool().GetPrototype())));
        EXPECT_EQ(Page().GetSurface().GetSelection(), std::vector<CDrawObject*>{element});
        EXPECT_EQ(Page().GetSurface().GetTool(), &Page().GetSelectTool());
        EXPECT_TRUE(owner.checks.IsChecked(ID_SKIN_SELECT_TOOL));
        EXPECT_FALSE(owner.checks.IsChecked(tool.commandId));
        ++placed;
    }
    ASSERT_EQ(placed, 28);
    // Numbered: the first of each numbered kind, and every button with its
    // kind's first number.
    EXPECT_EQ(Skin().GetAt(2)->GetName().Right(1), "1");
    for (int kind = 1; kind <= 17; ++kind) {
        const auto& button = dynamic_cast<const CButtonSetElement&>(*Skin().GetAt(10 + kind));
        EXPECT_EQ(button.GetKind(), kind);
        EXPECT_EQ(button.GetNumber(), 1);
    }
    // The select tool's buttons are checked again.
    guitest::Pump(200);
    EXPECT_TRUE(Page().GetButtonTools().GetToolBar().IsButtonChecked(0));

    Page().ResetSelection();
    guitest::Pump(300);
    EXPECT_TRUE(
        guitest::Screenshot(host.GetWx()).SaveFile(ScreenshotPath("skin-page-elements.png"), wxBITMAP_TYPE_PNG));
}
