/*
 * Drives a design surface with its select tool the way a window would, by presses, drags, keys and
 * commands, and checks the selection, the drawing and the calls that reach the canvas. The
 * selection is an ordered list of pointers into the drawing, and its first entry is the one that
 * layering and the property commands act on. Copy keeps references to the originals, so objects
 * that go away must leave the clipboard before a paste. Some tests replace the tool with a small
 * subclass to see one of its hooks at work.
 */
#include "SurfaceDoubles.h"

#include "surface/CursorIds.h"
#include "surface/DefaultVisitor.h"
#include "surface/PendingEdit.h"
#include "surface/SurfaceKeys.h"

#include <gtest/gtest.h>

namespace {

using Objects = std::vector<CDrawObject*>;

CRect BoundsOf(const CDrawObject& object)
{
    return object.GetBounds();
}

} // namespace

// Three objects of 20 by 20 in one row with gaps of 20, stacked a, b, c at indexes 0 to 2. Many
// expected counts start from these three.
class Selection : public ::testing::Test {
protected:
    Selection()
    {
        a = rig.Add(10, 10, 20, 20);
        b = rig.Add(50, 10, 20, 20);
        c = rig.Add(90, 10, 20, 20);
    }

    void Click(int x, int y, bool control = false)
    {
        rig.surface.SetControlDown(control);
        rig.surface.LButtonDown(x, y);
        rig.surface.LButtonUp(x, y);
        // Let go again, so a later plain press in the same test does not act as a Ctrl-click.
        rig.surface.SetControlDown(false);
    }

    // A reference to the surface's own list, in the order of selecting, so each call sees the
    // current state.
    const Objects& Selected() const { return rig.surface.GetSelection(); }

    CSurfaceRig rig;
    CTestObject* a;
    CTestObject* b;
    CTestObject* c;
};

// An added object goes to the end of the selection. The plain click on an already selected object
// keeps the others because the same press may begin a drag of the whole group.
TEST_F(Selection, ClickAndControlClick)
{
    Click(15, 15);
    EXPECT_EQ(Selected(), (Objects{a}));
    Click(55, 15);
    EXPECT_EQ(Selected(), (Objects{b}));
    Click(15, 15, true);
    Click(95, 15, true);
    EXPECT_EQ(Selected(), (Objects{b, a, c}));
    Click(15, 15, true); // Ctrl-click on a selected object drops it
    EXPECT_EQ(Selected(), (Objects{b, c}));
    Click(150, 100, true); // Ctrl-click beside every object keeps the selection
    EXPECT_EQ(Selected(), (Objects{b, c}));
    Click(95, 15); // a plain click on a selected object keeps them all
    EXPECT_EQ(Selected(), (Objects{b, c}));
    Click(150, 100);
    EXPECT_TRUE(Selected().empty());
}

// The point (20, 20) lies in both a and the new object, and the later one wins; (12, 12) lies in a
// alone.
TEST_F(Selection, TopmostObjectIsHit)
{
    CTestObject* above = rig.Add(15, 15, 20, 20);
    Click(20, 20);
    EXPECT_EQ(Selected(), (Objects{above}));
    EXPECT_EQ(rig.tool.HitTest(12, 12), a);
    EXPECT_EQ(rig.tool.HitTest(200, 200), nullptr);
}

TEST_F(Selection, ControlIsIgnoredWithoutMultipleSelection)
{
    struct CSingleTool : CSelectTool {
        bool CanMultiSelect() override { return false; }
    } single;
    rig.surface.SetTool(&single);
    Click(15, 15);
    Click(55, 15, true);
    EXPECT_EQ(Selected(), (Objects{b}));
}

// A press on a refused object counts as selecting nothing; the object at x 50 is b.
TEST_F(Selection, CanSelectRefusesAnObject)
{
    struct CPickyTool : CSelectTool {
        bool CanSelect(CDrawObject* object) override { return object->GetX() != 50; }
    } picky;
    rig.surface.SetTool(&picky);
    Click(55, 15);
    EXPECT_TRUE(Selected().empty());
    Click(15, 15);
    EXPECT_EQ(Selected(), (Objects{a}));
}

// SetSingleSelection replaces entry 0 and leaves the rest. On an empty selection there is no entry
// to replace, so nothing gets selected. Selecting an object twice keeps its first place.
TEST_F(Selection, SurfaceSelectionOperations)
{
    CDesignSurface& surface = rig.surface;
    surface.SetSingleSelection(a);
    EXPECT_TRUE(Selected().empty());
    surface.Select(a);
    surface.Select(b);
    surface.Select(a);
    EXPECT_EQ(Selected(), (Objects{a, b}));
    surface.SetSingleSelection(c); // entry 0 only
    EXPECT_EQ(Selected(), (Objects{c, b}));
    // b already stands at index 1; putting it in entry 0 as well would list it twice, so the list
    // shrinks to one.
    surface.SetSingleSelection(b); // never twice in the selection
    EXPECT_EQ(Selected(), (Objects{b}));
    surface.Select(c);
    surface.Deselect(b);
    EXPECT_EQ(Selected(), (Objects{c}));
    // An index past the end is ignored.
    surface.DeselectAt(5);
    surface.DeselectAt(0);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(surface.GetFirstSelected(), nullptr);
    // Contains asks about the drawing: it is true for a although the selection is empty.
    EXPECT_TRUE(surface.Contains(a));
}

// The steps add up to (10, 15), which takes a from (10, 10) to (20, 25). The press lands on an
// object that is already selected, so the group stays together. Locked objects do not move, yet
// they are told once, like a, that a move has ended.
TEST_F(Selection, DragMovesEverySelectedObjectByTheSameSteps)
{
    Click(15, 15);
    Click(55, 15, true);
    b->ToggleLock();
    c->ToggleLock();
    rig.surface.Select(c);
    rig.DragAlong({{15, 15}, {18, 17}, {25, 30}});
    EXPECT_EQ(BoundsOf(*a), CRect(20, 25, 40, 45));
    EXPECT_EQ(BoundsOf(*b), CRect(50, 10, 70, 30)); // locked objects stay
    EXPECT_EQ(a->moved, 1);
    EXPECT_EQ(b->moved, 1);
    EXPECT_EQ(c->moved, 1);
    EXPECT_EQ(Selected(), (Objects{a, b, c}));
}

TEST_F(Selection, PressAndReleaseWithoutDragMovesNothing)
{
    rig.DragAlong({{15, 15}});
    EXPECT_EQ(BoundsOf(*a), CRect(10, 10, 30, 30));
    EXPECT_EQ(a->moved, 0);
}

// Offsets are measured from the press at (150, 100), not from the previous step: the second is
// (10, -10), where a step would be (8, -11).
TEST_F(Selection, DragOnEmptyCanvasGetsOffsetsFromThePressPoint)
{
    struct CPanTool : CSelectTool {
        void OnDragEmpty(int dx, int dy) override { offsets.emplace_back(dx, dy); }
        std::vector<CPoint> offsets;
    } pan;
    rig.surface.SetTool(&pan);
    rig.DragAlong({{150, 100}, {152, 101}, {160, 90}});
    EXPECT_EQ(pan.offsets, (std::vector<CPoint>{{2, 1}, {10, -10}}));
}

// With nothing selected the command toggles the canvas object. With a selection it toggles the
// selected objects and leaves the canvas object's lock as it was.
TEST_F(Selection, LockTogglesTheSelectionOrTheCanvasObject)
{
    rig.surface.LockCmd();
    EXPECT_TRUE(rig.canvasObject.IsLocked());
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.LockCmd();
    EXPECT_TRUE(a->IsLocked());
    EXPECT_TRUE(b->IsLocked());
    EXPECT_FALSE(c->IsLocked());
    EXPECT_TRUE(rig.canvasObject.IsLocked());
}

// First a goes to the top and b, also selected, stays: the order is b, c, a. Then c is the first
// selected and goes to the bottom, giving c, b, a.
TEST_F(Selection, LayeringMovesOnlyTheFirstSelected)
{
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.BringToFrontCmd();
    EXPECT_EQ(rig.drawing.GetAt(2), a);
    EXPECT_EQ(rig.drawing.GetAt(0), b);
    rig.surface.ClearSelection();
    rig.surface.Select(c);
    rig.surface.Select(a);
    rig.surface.SendToBackCmd();
    EXPECT_EQ(rig.drawing.GetAt(0), c);
    EXPECT_EQ(rig.drawing.GetAt(2), a);
}

// The object with the smallest x, here (10, 5), lands on the paste point, and the others keep
// their distance to it: (50, 30) is (40, 25) away and goes to (140, 125). Copies are added on top
// in the order of selecting.
TEST_F(Selection, PasteKeepsOffsetsToTheLeftmostCopiedObject)
{
    CTestObject* right = rig.Add(50, 30, 8, 8);
    CTestObject* left = rig.Add(10, 5, 6, 6);
    rig.surface.Select(right);
    rig.surface.Select(left);
    rig.surface.CopyCmd();
    rig.surface.PasteCmd(100, 100);
    ASSERT_EQ(rig.drawing.GetCount(), 7);
    std::vector<CDrawObject*> pasted = rig.tool.GetPasted();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(BoundsOf(*pasted[0]), CRect(140, 125, 148, 133));
    EXPECT_EQ(BoundsOf(*pasted[1]), CRect(100, 100, 106, 106));
    EXPECT_EQ(rig.drawing.GetAt(5), pasted[0]);
    EXPECT_EQ(rig.drawing.GetAt(6), pasted[1]);
    EXPECT_EQ(static_cast<CTestObject*>(pasted[0])->reloaded, 1);
    EXPECT_EQ(Selected(), (Objects{right, left})); // the copies are not selected

    rig.surface.PasteCmd(0, 0); // the clipboard keeps its objects
    EXPECT_EQ(rig.drawing.GetCount(), 9);
}

// The refused object a still sets the anchor at (10, 10). The copy of b therefore lands at x 50 -
// 10 = 40, y 0, and not on the paste point itself.
TEST_F(Selection, PasteSkipsWhatCannotBePasted)
{
    struct CRefusingTool : CSelectTool {
        bool CanPaste(CDrawObject* object) override { return object->GetX() != 10; }
    } refusing;
    rig.surface.SetTool(&refusing);
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.CopyCmd();
    rig.surface.PasteCmd(0, 0);
    ASSERT_EQ(rig.drawing.GetCount(), 4);
    EXPECT_EQ(BoundsOf(*rig.drawing.GetAt(3)), CRect(40, 0, 60, 20)); // the anchor is still the leftmost
}

// The application visitor must meet an object while the drawing still holds it, as afterwards the
// object is gone. The locked b sits in the middle of the selection, and c and d follow one
// another, so a loop that skips an entry after a removal would be noticed.
TEST_F(Selection, DeleteSparesLockedObjectsAndOffersTheOthersToTheApplication)
{
    CDefaultVisitor application;
    rig.surface.SetApplicationVisitor(&application);
    CTestObject* d = rig.Add(130, 10, 5, 5);
    b->ToggleLock();
    std::vector<std::string> offered;
    int name = 0;
    for (CTestObject* object : {a, b, c, d}) {
        rig.surface.Select(object);
        std::string label(1, static_cast<char>('a' + name++));
        // The object and label are captured by value because both change with each turn of the
        // loop. The callback runs later, from the key release.
        object->onAccept = [&, object, label](CSkinElementVisitor& visitor) {
            bool inDrawing = rig.drawing.ContainsObject(object);
            offered.push_back(label + (&visitor == &application && inDrawing ? " before removal" : " wrongly"));
        };
    }
    rig.surface.OnKeyUp(surface_key::kDelete);
    EXPECT_EQ(offered, (std::vector<std::string>{"a before removal", "c before removal", "d before removal"}));
    EXPECT_EQ(Selected(), (Objects{b}));
    ASSERT_EQ(rig.drawing.GetCount(), 1);
    EXPECT_EQ(rig.drawing.GetFirst(), b);
    EXPECT_GE(rig.canvas.focused, 1);
}

// A delete that finds nothing to remove keeps the selection as well.
TEST_F(Selection, DeleteWithOnlyLockedObjectsChangesNothing)
{
    a->ToggleLock();
    b->ToggleLock();
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.DeleteSelection();
    EXPECT_EQ(Selected(), (Objects{a, b}));
    EXPECT_EQ(rig.drawing.GetCount(), 3);
}

// The flag stops the deletion, not the rest of the key handling, so the canvas still gets the
// focus.
TEST_F(Selection, DeleteKeyFlagClearedOnlyMovesTheFocus)
{
    rig.surface.SetDeleteKeyEnabled(false);
    rig.surface.Select(a);
    rig.surface.OnKeyUp(surface_key::kDelete);
    EXPECT_EQ(rig.drawing.GetCount(), 3);
    EXPECT_EQ(rig.canvas.focused, 1);
}

// The clipboard refers to the copied objects themselves. Deleting a through the tool empties it
// completely, so b is not pasted either, although it still exists: the count goes from 3 to 2 and
// stays there.
TEST_F(Selection, CopiedObjectsThatAreDeletedAreNotPasted)
{
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.CopyCmd();
    rig.surface.ClearSelection();
    rig.surface.Select(a);
    rig.surface.DeleteSelection(); // the select tool's own delete empties the clipboard
    rig.surface.PasteCmd(0, 0);
    EXPECT_EQ(rig.drawing.GetCount(), 2);
    EXPECT_TRUE(rig.tool.GetClipboard().empty());
}

TEST_F(Selection, ObjectsFreedElsewhereDropOutOfTheClipboard)
{
    // Opening a project, loading a skin or leaving the tour-path page empty
    // drawings without the tool's knowledge.
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.CopyCmd();
    rig.surface.ClearSelection();
    // Removed behind the tool's back, a leaves the clipboard alone and b stays in it. The paste
    // then adds one copy, which brings the count from 2 back to 3.
    rig.drawing.Remove(a);
    EXPECT_EQ(rig.tool.GetClipboard(), (std::vector<CDrawObject*>{b}));
    rig.surface.PasteCmd(0, 0);
    EXPECT_EQ(rig.drawing.GetCount(), 3);

    rig.drawing.RemoveAll();
    rig.surface.PasteCmd(0, 0);
    EXPECT_EQ(rig.drawing.GetCount(), 0);

    // The same with a whole drawing that is destroyed. The selection is cleared first, so the
    // clipboard is what still refers to the object.
    auto other = std::make_unique<CDrawing>();
    rig.surface.SetDrawing(other.get());
    rig.surface.SetTool(&rig.tool);
    CTestObject* elsewhere = static_cast<CTestObject*>(other->Add(std::make_unique<CTestObject>(1, 1, 1, 1)));
    rig.surface.Select(elsewhere);
    rig.surface.CopyCmd();
    rig.surface.ClearSelection();
    other.reset(); // a scene and its drawing are deleted
    rig.surface.SetDrawing(&rig.drawing);
    rig.surface.SetTool(&rig.tool);
    rig.surface.PasteCmd(0, 0);
    EXPECT_EQ(rig.drawing.GetCount(), 0);
}

// Positions in the table build on each other: left, up, right, down leads from (10, 10) back to
// (10, 10), and a letter key changes nothing.
TEST_F(Selection, NudgeHappensOnKeyReleaseOnePixelAtATime)
{
    b->ToggleLock();
    rig.surface.Select(a);
    rig.surface.Select(b);
    rig.surface.Select(c);
    struct Case {
        unsigned key;
        CPoint a;
    };
    const Case cases[] = {
        {surface_key::kLeft, {9, 10}},
        {surface_key::kUp, {9, 9}},
        {surface_key::kRight, {10, 9}},
        {surface_key::kDown, {10, 10}},
        {'A', {10, 10}},
    };
    int filled = 0;
    // Inside the loop c is the case and hides the fixture's object of that name, which is why that
    // object is checked after the loop.
    for (const Case& c : cases) {
        rig.surface.OnKeyUp(c.key);
        EXPECT_EQ(CPoint(a->GetX(), a->GetY()), c.a) << c.key;
        if (surface_key::IsArrow(c.key)) {
            ++filled; // the first selected object shows its new position
        }
        EXPECT_EQ(a->filled, filled) << c.key;
    }
    EXPECT_EQ(BoundsOf(*b), CRect(50, 10, 70, 30));
    rig.surface.OnKeyUp(surface_key::kRight);
    // The four arrows cancelled out at x 90, so the extra step to the right gives 91.
    EXPECT_EQ(c->GetX(), 91);
}

// With the flag cleared neither the arrow nor the delete key touches the objects. The tool gets
// both keys, and each one still repaints the canvas.
TEST_F(Selection, KeyboardFlagClearedLeavesTheSelectionToTheTool)
{
    struct CKeyTool : CSelectTool {
        void OnKeyUp(unsigned key) override { keys.push_back(key); }
        std::vector<unsigned> keys;
    } keyTool;
    rig.surface.SetTool(&keyTool);
    rig.surface.SetKeyboardEnabled(false);
    rig.surface.Select(a);
    int invalidated = rig.canvas.invalidated;
    rig.surface.OnKeyUp(surface_key::kLeft);
    rig.surface.OnKeyUp(surface_key::kDelete);
    EXPECT_EQ(a->GetX(), 10);
    EXPECT_EQ(rig.drawing.GetCount(), 3);
    EXPECT_EQ(keyTool.keys, (std::vector<unsigned>{surface_key::kLeft, surface_key::kDelete}));
    EXPECT_EQ(rig.canvas.invalidated, invalidated + 2);
}

// The flag governs the status text alone: the second move writes no text but still reaches the
// tool.
TEST_F(Selection, CoordinatesGoToTheStatusBarWhileShown)
{
    struct CMoveTool : CSelectTool {
        void OnMouseMove(int x, int y) override { ++moves; }
        int moves = 0;
    } moveTool;
    rig.surface.SetTool(&moveTool);
    rig.surface.OnMouseMove(12, -3);
    rig.surface.SetShowCoordinates(false);
    rig.surface.OnMouseMove(40, 50);
    EXPECT_EQ(rig.mainWindow.texts, (std::vector<CString>{"(12,-3)"}));
    EXPECT_EQ(moveTool.moves, 2);
}

// The name need not be unique; the lower object in the stack is taken and shows its properties.
TEST_F(Selection, SelectByNameTakesTheFirstInDrawingOrder)
{
    CTestObject* first = rig.Add(0, 100, 5, 5, 0, "Viewer");
    CTestObject* second = rig.Add(0, 120, 5, 5, 0, "Viewer");
    rig.surface.Select(a);
    rig.surface.SelectByName("Viewer");
    EXPECT_EQ(Selected(), (Objects{first}));
    EXPECT_EQ(first->filled, 1);
    EXPECT_EQ(second->filled, 0);
    EXPECT_EQ(rig.canvas.focused, 1);

    // A name without a match clears the selection, and the canvas is not repainted for it.
    int invalidated = rig.canvas.invalidated;
    rig.surface.SelectByName("viewer"); // case-sensitive
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(rig.canvas.invalidated, invalidated);
}

// First means first selected, not lowest in the drawing: b was selected before a, so b gets both
// calls. The opening call, with nothing selected, must not reach b, or its count would be 2.
TEST_F(Selection, PropertiesGoToTheFirstSelectedOrTheCanvasObject)
{
    rig.surface.ShowSelectedProperties();
    rig.surface.Select(b);
    rig.surface.Select(a);
    rig.surface.ShowSelectedProperties();
    rig.surface.ApplyProperties();
    EXPECT_EQ(b->filled, 1);
    EXPECT_EQ(b->applied, 1);
    EXPECT_EQ(a->applied, 0);
}

// Grips are 7 pixels wide, lie two pixels off the bounds and do not hit on their border: the right
// one spans 32 to 38 and answers from 33 to 37. When neither an object nor a grip is hit,
// UpdateCursor returns false and sets no cursor.
TEST_F(Selection, CursorIsChosenByWhatLiesUnderThePointer)
{
    rig.surface.Select(a); // a: 10,10 20x20; its right grip spans 32..38, 17..23
    struct Case {
        CPoint pointer;
        bool chosen;
        int cursor;
    };
    const Case cases[] = {
        {{20, 20}, true, IDCUR_SURFACE_MOVE},
        {{35, 20}, true, IDCUR_SURFACE_SIZE_WE},   // right
        {{3, 20}, true, IDCUR_SURFACE_SIZE_WE},    // left
        {{20, 35}, true, IDCUR_SURFACE_SIZE_NS},   // bottom
        {{20, 5}, true, IDCUR_SURFACE_SIZE_NS},    // top
        {{35, 35}, true, IDCUR_SURFACE_SIZE_NWSE}, // bottom-right
        {{5, 5}, true, IDCUR_SURFACE_SIZE_NWSE},   // top-left
        {{5, 35}, true, IDCUR_SURFACE_SIZE_NESW},  // bottom-left
        {{35, 5}, true, IDCUR_SURFACE_SIZE_NESW},  // top-right
        {{32, 20}, false, 0},                      // the grip's border pixel
        {{150, 100}, false, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a cursor left by the one before cannot pass for a new choice.
        rig.canvas.cursor = 0;
        rig.canvas.pointer = c.pointer;
        EXPECT_EQ(rig.surface.UpdateCursor(), c.chosen) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(rig.canvas.cursor, c.cursor) << c.pointer.x << "," << c.pointer.y;
    }
    // The last pointer (150, 100) less b's position (50, 10). Asking for the cursor thus
    // overwrites drag anchors, even those of objects that are missed.
    EXPECT_EQ(b->GetDragAnchor(), CPoint(100, 90)); // every tested object's anchor moved

    // The grips of a locked object offer no resize cursor. a is unlocked again below, so that its
    // grip and the new object compete for the same point.
    a->ToggleLock();
    rig.canvas.pointer = CPoint(35, 20);
    EXPECT_FALSE(rig.surface.UpdateCursor());
    CTestObject* over = rig.Add(33, 18, 10, 10); // an object over the grip wins
    a->ToggleLock();
    EXPECT_TRUE(rig.surface.UpdateCursor());
    EXPECT_EQ(rig.canvas.cursor, IDCUR_SURFACE_MOVE);
    (void)over;
    // Without a pointer position there is nothing to test, and the result is false.
    rig.canvas.pointer.reset();
    EXPECT_FALSE(rig.surface.UpdateCursor());
}

// The canvas position does not go below zero: x -5 becomes 0 while y 10 is kept.
TEST_F(Selection, TipAndCanvasMovesGoToTheViewsWindow)
{
    rig.surface.ShowTip("Hall", 5, 25);
    rig.surface.HideTip();
    rig.surface.MoveCanvas(-5, 10, 100, 50);
    EXPECT_EQ(rig.canvas.tips, (std::vector<CString>{"Hall"}));
    EXPECT_EQ(rig.canvas.tipsKilled, 1);
    EXPECT_EQ(rig.canvas.invalidated, 2);
    EXPECT_EQ(rig.canvas.position, CPoint(0, 10));
    EXPECT_EQ(rig.canvas.width, 100);
}

TEST_F(Selection, APressCommitsThePendingEditWhileTheSelectionIsUnchanged)
{
    // An editor of a's rows is open; the press on b must reach a first.
    struct CEditor : CPendingEdit {
        // Stores a copy of the selection, since a reference would show later changes instead of
        // the state at the commit.
        void CommitPendingEdit() override { seen.push_back(surface->GetSelection()); }
        CDesignSurface* surface = nullptr;
        std::vector<Objects> seen;
    } editor;
    editor.surface = &rig.surface;
    rig.surface.SetPendingEdit(&editor);
    Click(15, 15);
    ASSERT_EQ(editor.seen.size(), 1u);
    // One commit for the whole click: the press commits and the release does not. It comes before
    // the press selects a, so the list is still empty.
    EXPECT_EQ(editor.seen[0], Objects{});
    // Each kind of press commits before it touches the selection: this one sees a, and the right
    // press after it sees b.
    Click(55, 15);
    rig.surface.RButtonDown(95, 15);
    rig.surface.LButtonDblClk(95, 15);
    ASSERT_EQ(editor.seen.size(), 4u);
    EXPECT_EQ(editor.seen[1], Objects{a});
    EXPECT_EQ(editor.seen[2], Objects{b});
    rig.surface.OnMouseMove(60, 15);
    rig.surface.Drag(60, 15);
    EXPECT_EQ(editor.seen.size(), 4u); // moves commit nothing

    // Null detaches the editor, and presses go on working without one.
    rig.surface.SetPendingEdit(nullptr);
    Click(15, 15);
    EXPECT_EQ(editor.seen.size(), 4u);
}
