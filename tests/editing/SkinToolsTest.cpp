/*
 * Runs the table of skin tools through the path a click takes: choosing a tool sets its command
 * flag and hands its prototype to the place tool, the surface passes the mouse to that tool, and
 * the release puts a new element into the project's skin drawing. The command flags are the shared
 * state: they decide the cursor, and finishing a placement sets the select tool's flag again.
 * Further tests cover the numbering of buttons and the tips and texts read from the table.
 */
#include "editing/SkinTools.h"
#include "editing/SkinDesignSurface.h"
#include "editing/SkinPlaceTool.h"
#include "editing/SkinPrototypes.h"
#include "editing/SkinToolIds.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "skin/ButtonKindCounters.h"
#include "skin/NumberedName.h"
#include "skin/SkinNumbering.h"
#include "skin/SkinStringIds.h"
#include "skin/WindowElement.h"
#include "surface/CursorIds.h"
#include "surface/DefaultVisitor.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "tests/support/SizeOnlyCanvas.h"
#include "tests/support/SkinTestSupport.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

namespace {

// A canvas whose pointer the test puts and whose cursor it reads.
class CPointerCanvas : public CSizeOnlyCanvas {
public:
    std::optional<CPoint> GetPointerPosition() const override { return pointer; }
    void SetCursor(int id) override { cursor = id; }

    // Has no value until a test sets one, so by default the surface learns of no pointer position.
    std::optional<CPoint> pointer;
    int cursor = 0;
};

// Counts the elements handed to it.
class CCountingVisitor : public CDefaultVisitor {
public:
    // Kinds without an override here go to the base visitor and leave the count alone. That is why
    // 28 placements in the first test give a count of 21.
    bool VisitViewer(CViewerElement&) override { return Count(); }
    bool VisitMap(CMapElement&) override { return Count(); }
    bool VisitImageSet(CImageSetElement&) override { return Count(); }
    bool VisitButtonSet(CButtonSetElement&) override { return Count(); }
    bool VisitLabelSet(CLabelSetElement&) override { return Count(); }

    int visited = 0;

private:
    bool Count()
    {
        ++visited;
        return true;
    }
};

// The skin page's tool machinery without its windows: a window element on
// a canvas, the skin surface over the project's skin drawing, the
// prototypes and the place tool, whose placements end by choosing the
// select tool's flag again, as the page does.
class SkinToolState : public ::testing::Test {
protected:
    SkinToolState()
    {
        UseEnglishLibrary();
        // These counters outlive a test. Without the resets, the expected first numbers and the
        // counter values of the button test would depend on what ran before.
        ResetButtonNumbering();
        ResetImageSetNumbering();
        ResetLabelNumbering();
        ResetTextLinkNumbering();
        window.SetProject(&project);
        window.SetCanvas(&canvas);
        canvas.SetSurface(&surface);
        surface.SetDrawing(&project.GetSkinDrawing());
        surface.SetView(&view);
        surface.SetCanvasObject(&window);
        view.SetSurface(&surface);
        view.SetWnd(&canvas);
        // Comes after the window has its project and canvas. Elements placed from these prototypes
        // report this window and this project as theirs.
        prototypes.Bind(window);
    }

    // What the page's operation of the tool does: its prototype to the
    // place tool, and the place tool current.
    void Choose(const CSkinTool& tool)
    {
        // For a button, each call takes a new number, even if nothing is placed afterwards. Pass
        // placing tools here: for the select tool ForTool gives null.
        checks.Choose(tool.commandId);
        placeTool.SetPrototype(prototypes.ForTool(tool));
        surface.SetTool(&placeTool);
    }
    void Click(int x, int y)
    {
        surface.LButtonDown(x, y);
        surface.LButtonUp(x, y);
    }

    CTourProject project;
    // Declared ahead of the surface, which is built from it, and of the place tool, whose callback
    // uses it. Members are destroyed in reverse order, so the flags outlive both.
    CCommandChecks checks;
    CPointerCanvas canvas;
    CSkinDesignSurface surface{checks};
    CDesignView view;
    CWindowElement window;
    CSkinPrototypes prototypes;
    CCountingVisitor visitor;
    // The callback runs when a placement ends, so after a Click the flag of the chosen tool is
    // off, although the surface still has the place tool.
    CSkinPlaceTool placeTool{visitor, [this] { checks.Choose(ID_SKIN_SELECT_TOOL); }};
};

} // namespace

TEST_F(SkinToolState, EveryCommandPlacesItsKindAtTheClickWithItsCursor)
{
    struct Row {
        int command;
        std::type_index kind;
        int cursor;
    };
    // Indexed by the number of elements placed so far, so the rows must keep the table's order,
    // and the table must list these eleven kinds before the buttons.
    const Row rows[] = {
        {ID_INSERT_VIEWER, typeid(CViewerElement), 263},
        {ID_INSERT_MAP, typeid(CMapElement), 256},
        {ID_INSERT_IMAGESET, typeid(CImageSetElement), 264},
        {ID_INSERT_LISTBOX, typeid(CListboxElement), 255},
        {ID_INSERT_COMBOBOX, typeid(CComboboxElement), 248},
        {ID_INSERT_THUMBNAIL, typeid(CThumbnailElement), 266},
        {ID_INSERT_AGENTINFO, typeid(CAgentInfoElement), 249},
        {ID_INSERT_TEXTLINKSET, typeid(CTextLinkSetElement), 267},
        {ID_INSERT_SCENEDESCRIPTION, typeid(CSceneDescriptionElement), 260},
        {ID_INSERT_STATUSBAR, typeid(CStatusbarElement), 262},
        {ID_INSERT_LABELSET, typeid(CLabelSetElement), 253},
    };
    // Indexed by button kind less one: kind 1 expects 254, kind 17 expects 261.
    const int buttonCursors[] = {254, 259, 268, 250, 269, 245, 251, 246, 258, 270, 271, 247, 257, 252, 272, 274, 261};

    std::vector<int> commands;
    for (const CSkinTool& tool : SkinTools()) {
        commands.push_back(tool.commandId);
    }
    // One select tool, 11 element tools and 17 buttons.
    ASSERT_EQ(commands.size(), 29u);
    EXPECT_EQ(commands.front(), ID_SKIN_SELECT_TOOL);

    const CDrawing& skin = project.GetSkinDrawing();
    int placed = 0;
    for (const CSkinTool& tool : SkinTools()) {
        SCOPED_TRACE(tool.commandId);
        // Compares addresses: the lookup has to return the table's own entry, as an equal copy
        // would fail.
        ASSERT_EQ(FindSkinTool(tool.commandId), &tool);
        if (tool.place == ESkinPlace::Select) {
            EXPECT_EQ(prototypes.ForTool(tool), nullptr);
            EXPECT_EQ(tool.cursorId, 0);
            continue;
        }
        const bool isButton = tool.place == ESkinPlace::ButtonSet;
        const std::type_index kind = isButton ? std::type_index(typeid(CButtonSetElement)) : rows[placed].kind;
        const int cursor = isButton ? buttonCursors[tool.buttonKind - 1] : rows[placed].cursor;
        if (!isButton) {
            EXPECT_EQ(tool.commandId, rows[placed].command);
        }
        Choose(tool);

        // Cleared first, so that the value read afterwards was set by this call and not by the
        // tool before.
        canvas.cursor = 0;
        EXPECT_TRUE(surface.OnSetCursor());
        EXPECT_EQ(canvas.cursor, cursor);

        // Every tool gets its own point, from (5, 7) for the first to (86, 61) for the 28th, so an
        // element left at a fixed or earlier position would show.
        const int x = 5 + 3 * placed;
        const int y = 7 + 2 * placed;
        Click(x, y);
        // The new element is last in the drawing. The count is asserted first, because
        // GetAt(placed) needs that index to exist.
        ASSERT_EQ(skin.GetCount(), placed + 1);
        CDrawObject* element = skin.GetAt(placed);
        EXPECT_EQ(std::type_index(typeid(*element)), kind);
        EXPECT_EQ(element->GetBounds().TopLeft(), CPoint(x, y));
        EXPECT_EQ(surface.GetSelection(), std::vector<CDrawObject*>{element});
        if (isButton) {
            EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*element).GetKind(), tool.buttonKind);
        }
        // The release chose the select tool's flag again.
        EXPECT_TRUE(checks.IsChecked(ID_SKIN_SELECT_TOOL));
        EXPECT_FALSE(checks.IsChecked(tool.commandId));
        ++placed;
    }
    // The visitor was handed every element placed of the kinds it counts:
    // viewer, map, image set, label set and the 17 buttons.
    EXPECT_EQ(visitor.visited, 4 + 17);
    // Numbered kinds took their first number.
    EXPECT_EQ(skin.GetAt(2)->GetName(), NumberedName(IDS_IMAGESET_NAME, 1));
    // Indices follow the rows above: the image set is third and the label set eleventh.
    EXPECT_EQ(skin.GetAt(10)->GetName(), NumberedName(IDS_LABEL_NAME, 1));
}

TEST_F(SkinToolState, TheFirstSetFlagInTableOrderChoosesTheCursor)
{
    // SetCheck can leave several flags set at once, which Choose does not. With the label set and
    // the third button both set, the label set wins because it comes earlier in the table. The
    // map, earlier still, then wins over both, and the button's cursor appears once those two are
    // cleared.
    checks.ClearSkinToolChecks();
    checks.SetCheck(ID_INSERT_LABELSET, true);
    checks.SetCheck(ID_INSERT_BUTTONSET_FIRST + 2, true);
    EXPECT_EQ(SkinToolCursor(checks), IDCUR_PLACE_LABEL_SET);
    checks.SetCheck(ID_INSERT_MAP, true);
    EXPECT_EQ(SkinToolCursor(checks), IDCUR_PLACE_MAP);
    checks.SetCheck(ID_INSERT_MAP, false);
    checks.SetCheck(ID_INSERT_LABELSET, false);
    EXPECT_EQ(SkinToolCursor(checks), IDCUR_PLACE_UP_BUTTON);

    // With the select tool's flag the surface chooses: the move cursor over
    // an element, none over empty canvas.
    checks.Choose(ID_SKIN_SELECT_TOOL);
    EXPECT_EQ(SkinToolCursor(checks), 0);
    // The click ends with the select tool's flag set, so the table gives no cursor and the surface
    // looks under the pointer. The point (30, 30) lies on the map placed at (20, 20), while (390,
    // 290) lies outside it. There OnSetCursor returns false and sets nothing.
    Choose(*FindSkinTool(ID_INSERT_MAP));
    Click(20, 20);
    canvas.cursor = 0;
    canvas.pointer = CPoint(30, 30);
    EXPECT_TRUE(surface.OnSetCursor());
    EXPECT_EQ(canvas.cursor, IDCUR_SURFACE_MOVE);
    canvas.cursor = 0;
    canvas.pointer = CPoint(390, 290);
    EXPECT_FALSE(surface.OnSetCursor());
    EXPECT_EQ(canvas.cursor, 0);
}

TEST_F(SkinToolState, ChoosingAButtonKindAdvancesItsNumberEachTime)
{
    const CSkinTool& five = *FindSkinTool(ID_INSERT_BUTTONSET_FIRST + 4);
    ASSERT_EQ(five.buttonKind, 5);
    // The number is taken on choosing, not on placing: two choices and one click leave the counter
    // at 2, and the first button in the drawing carries number 2.
    Choose(five);
    Choose(five);
    EXPECT_EQ(GetButtonKindCounter(5), 2);
    Click(10, 10);
    const auto& button = dynamic_cast<const CButtonSetElement&>(*project.GetSkinDrawing().GetAt(0));
    EXPECT_EQ(button.GetNumber(), 2);
    EXPECT_EQ(button.GetText(), CButtonSetElement::GetKindText(5) + "2");
    // The prototype keeps the kind last chosen; the others count alone.
    EXPECT_EQ(prototypes.GetButtonSet().GetKind(), 5);
    // Each kind has its own counter, so kind 4 is still at 0.
    EXPECT_EQ(GetButtonKindCounter(4), 0);
    // Placed elements belong to the page's skin.
    EXPECT_EQ(button.GetSkinWindow(), &window);
    EXPECT_EQ(button.GetSkinProject(), &project);
}

TEST_F(SkinToolState, TipsAndTextsComeFromTheTable)
{
    EXPECT_EQ(SkinToolTip(ID_SKIN_SELECT_TOOL), LoadResString(IDS_SKIN_TIP_SELECT));
    EXPECT_EQ(SkinToolTip(ID_INSERT_VIEWER), LoadResString(62205));
    EXPECT_EQ(SkinToolTip(ID_INSERT_LABELSET), LoadResString(62215));
    EXPECT_EQ(SkinToolTip(ID_INSERT_BUTTONSET_FIRST), LoadResString(62216));
    EXPECT_EQ(SkinToolTip(ID_INSERT_BUTTONSET_LAST), LoadResString(62232));
    // An id that has no tip gives an empty string, not an error.
    EXPECT_EQ(SkinToolTip(ID_SKIN_UNUSED_TOOL), "");
    for (const CSkinTool& tool : SkinTools()) {
        EXPECT_LE(SkinToolTip(tool.commandId).GetLength(), 79);
    }

    const std::vector<CString> elements = SkinToolBarTexts(ESkinToolBar::Elements);
    // Entry 0 is the select tool, followed by the 11 elements. Their ids run from 62608 at index 1
    // to 62618 at index 11, apart from the id of entry 0.
    ASSERT_EQ(elements.size(), 12u);
    EXPECT_EQ(elements[0], LoadResString(62588));
    EXPECT_EQ(elements[1], LoadResString(62608));
    EXPECT_EQ(elements[11], LoadResString(62618));
    const std::vector<CString> buttons = SkinToolBarTexts(ESkinToolBar::Buttons);
    // One entry more than the 17 kinds, so kind n stands at index n. The skipped id shifts the
    // later texts by one: index 9 has 62597, index 10 has 62599 and index 16 has 62605.
    ASSERT_EQ(buttons.size(), 18u);
    EXPECT_EQ(buttons[9], LoadResString(62597));
    EXPECT_EQ(buttons[10], LoadResString(62599)); // 62598 is not used
    EXPECT_EQ(buttons[16], LoadResString(62605));
    EXPECT_EQ(buttons[17], "Scene"); // kind 17 has no text of its own
    for (const CString& text : buttons) {
        EXPECT_FALSE(text.IsEmpty());
    }
}
