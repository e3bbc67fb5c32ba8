/*
 * Pins down the geometry, drawing and stacking rules of draw objects and of the drawing that owns
 * them. The first tests change a single object through its setters and compare its bounds, lock,
 * handles or tracker. The DrawableDrawing tests paint into a bitmap on a known background and
 * measure what was painted, mainly with Ink, so each picture starts with a fresh fill. The last
 * tests work on a CDrawing: order first, then Zoom, where a shrink followed by a grow gives back
 * the exact old bounds as long as nothing changed in between.
 */
#include "SurfaceDoubles.h"

#include "gdi/TextAlignFlags.h"
#include "pictures/DisplayPicture.h"
#include "surface/CanvasObject.h"
#include "surface/GeometryTracker.h"
#include "xml/SchemaClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The plain base kind: no copies, no placing.
class CPlainObject : public CDrawObject {};

// Right and bottom in the expected rectangles are position plus size, one past the last pixel: an
// object made with (10, 10, 20, 20) reads back as CRect(10, 10, 30, 30).
CRect BoundsOf(const CDrawObject& object)
{
    return object.GetBounds();
}

// The smallest rectangle holding every pixel that is not white.
CRect Ink(const CDC& dc, const CRect& area)
{
    // Starts empty and must not count in the union, or each result would stretch to (0, 0). An
    // area that is wholly white therefore returns an empty rectangle, which the tests for "nothing
    // drawn" rely on.
    CRect ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Anything but pure white counts, so the soft edge pixels of text are ink too.
            if (dc.GetPixel(x, y) != 0xFFFFFF) {
                ink.UnionRect(ink, CRect(x, y, x + 1, y + 1));
            }
        }
    }
    return ink;
}

} // namespace

// The far edges belong to the hit area, unlike in a CRect: x 10 with width 30 hits at 40 and
// misses at 41. The anchor is the point minus the object's position and changes on a miss as well,
// so (9, 30) leaves (-1, 10). Code that tests several objects therefore moves the anchor of each
// one it asks.
TEST(Drawable, HitTestIncludesTheEdgesAndAlwaysMovesTheAnchor)
{
    CTestObject object(10, 20, 30, 40);
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {10, 20, true},  {40, 60, true},  {40, 20, true}, {25, 60, true},
        {41, 30, false}, {25, 61, false}, {9, 30, false}, {25, 19, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(object.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(object.GetDragAnchor(), CPoint(c.x - 10, c.y - 20)) << c.x << "," << c.y;
    }
}

TEST(Drawable, SizesBelowZeroAreStoredAsZero)
{
    CTestObject object(0, 0, 10, 10);
    object.SetWidth(-5);
    object.SetHeight(-1);
    EXPECT_EQ(object.GetWidth(), 0);
    EXPECT_EQ(object.GetHeight(), 0);
    object.SetBounds(3, 4, 0, 7);
    EXPECT_EQ(BoundsOf(object), CRect(3, 4, 3, 11));
}

// The lock holds back SetBoundsChecked and MoveBy but not SetBounds. Just one of the two refused
// calls reports a change, which is why boundsChanged is 1 and not 2.
TEST(Drawable, LockedObjectKeepsItsBoundsButIsToldOfTheChange)
{
    CTestObject object(10, 10, 20, 20);
    object.ToggleLock();
    object.SetBoundsChecked(0, 0, 5, 5);
    object.MoveBy(3, 3);
    EXPECT_EQ(BoundsOf(object), CRect(10, 10, 30, 30));
    EXPECT_EQ(object.boundsChanged, 1);

    object.SetBounds(1, 2, 3, 4); // readers and restores ignore the lock
    EXPECT_EQ(BoundsOf(object), CRect(1, 2, 4, 6));

    object.ToggleLock();
    // Unlocked again: (5, 6) sized 7 by 8, then moved by (1, -1), ends at (6, 5) to (13, 13).
    object.SetBoundsChecked(5, 6, 7, 8);
    object.MoveBy(1, -1);
    EXPECT_EQ(BoundsOf(object), CRect(6, 5, 13, 13));
    EXPECT_EQ(object.boundsChanged, 2); // MoveBy does not tell
}

// Callers of Duplicate and CreateAt must be ready for null, since the base kind and the canvas
// object give no new object.
TEST(Drawable, BaseKindCannotBeCopiedOrPlaced)
{
    CPlainObject object;
    EXPECT_EQ(object.Duplicate(1, 2), nullptr);
    EXPECT_EQ(object.CreateAt(1, 2), nullptr);
    CCanvasObject canvasObject;
    EXPECT_EQ(canvasObject.CreateAt(1, 2), nullptr);
}

TEST(Drawable, BaseSavesAnEmptySkinElement)
{
    CPlainObject object;
    CSkinElementType saved = object.SaveXml("folder");
    EXPECT_TRUE(saved.GetDomNode().GetFirstChild().IsNull());
    EXPECT_EQ(saved.GetWindowCount(), 0);
}

// A handle refers to its owner. If the copy took over the source's handles as they are, dragging a
// grip of the copy would resize the source. The size is kept and the position is the one asked
// for.
TEST(Drawable, CopyHasItsOwnHandles)
{
    CTestObject object(10, 10, 20, 20);
    std::unique_ptr<CDrawObject> copy = object.Duplicate(50, 60);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(BoundsOf(*copy), CRect(50, 60, 70, 80));
    for (int k = 0; k < CDrawObject::kHandleCount; ++k) {
        EXPECT_EQ(copy->GetHandle(k).GetOwner(), copy.get());
        EXPECT_EQ(object.GetHandle(k).GetOwner(), &object);
    }
}

// The canvas object takes part in the same calls as other objects, but its bounds stay empty
// whichever setter is used. Its lock does work; the surface's lock command toggles it when nothing
// is selected.
TEST(Drawable, CanvasObjectHasNoGeometry)
{
    CCanvasObject canvasObject;
    canvasObject.SetBounds(10, 20, 30, 40);
    canvasObject.SetBoundsChecked(10, 20, 30, 40);
    canvasObject.MoveBy(5, 5);
    EXPECT_EQ(BoundsOf(canvasObject), CRect(0, 0, 0, 0));
    canvasObject.ToggleLock();
    EXPECT_TRUE(canvasObject.IsLocked());
}

// The tracker remembers the bounds from the moment it is made, so it has to be made before the
// change. Odd numbers are used so that a restore by scaling would show.
TEST(Drawable, TrackerRestoresExactlyAndNoticesChanges)
{
    CTestObject object(11, 13, 17, 19);
    std::unique_ptr<CGeometryTracker> tracker = object.MakeTracker();
    EXPECT_FALSE(tracker->Differs());
    object.SetBounds(1, 2, 3, 4);
    EXPECT_TRUE(tracker->Differs());
    tracker->Restore();
    EXPECT_EQ(BoundsOf(object), CRect(11, 13, 28, 32));
}

// A tracker may outlive its object. It has to learn of the destruction, because a kept pointer
// would dangle.
TEST(Drawable, TrackerOfADestroyedObjectCountsAsChangedAndRestoresNothing)
{
    auto object = std::make_unique<CTestObject>(1, 1, 1, 1);
    std::unique_ptr<CGeometryTracker> tracker = object->MakeTracker();
    object.reset();
    EXPECT_EQ(tracker->GetTracked(), nullptr);
    EXPECT_TRUE(tracker->Differs());
    // Nothing to compare here: the call just has to return without touching the freed object.
    tracker->Restore();
}

// The box spans x 20 to 180 and y 10 to 50, so its middle is (100, 30). Text keeps about two
// pixels from the side it is aligned to; the tolerances allow for the blank margins of the glyphs.
TEST(DrawableDrawing, TextIsPlacedByAlignmentAndClippedToTheBounds)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(200, 60));
    CDC dc(bitmap);
    const CRect area(0, 0, 200, 60);
    struct Case {
        unsigned align;
        const char* name;
    };
    for (const Case& c : {Case{TA_LEFT, "left"}, Case{TA_RIGHT, "right"}, Case{TA_CENTER, "centre"}}) {
        dc.FillRect(area, CBrush(0xFFFFFF));
        CTestObject box(20, 10, 160, 40);
        box.DrawText(dc, c.align, 0x000000, "Wj", nullptr);
        CRect ink = Ink(dc, area);
        ASSERT_FALSE(ink.IsRectEmpty()) << c.name;
        if (c.align == TA_LEFT) {
            EXPECT_GE(ink.left, 22) << c.name;
            EXPECT_LE(ink.left, 24) << c.name;
        } else if (c.align == TA_RIGHT) {
            EXPECT_LE(ink.right, 178) << c.name;
            EXPECT_GE(ink.right, 174) << c.name;
        } else {
            EXPECT_LE(std::abs((ink.left + ink.right) / 2 - 100), 2) << c.name;
        }
        EXPECT_LE(std::abs((ink.top + ink.bottom) / 2 - 30), 3) << c.name;
        // The right and centred cases show that DrawText puts the context's alignment back.
        EXPECT_EQ(dc.GetTextAlign(), TA_LEFT) << c.name;
        EXPECT_EQ(dc.GetTextColor(), 0x000000u) << c.name;
    }

    dc.FillRect(area, CBrush(0xFFFFFF));
    // The box covers rows 20 to 26, too few for the glyphs. Ink outside those rows would mean the
    // text was not clipped.
    CTestObject low(20, 20, 160, 6); // lower than the text
    low.DrawText(dc, TA_LEFT, 0x000000, "Wj", nullptr);
    CRect ink = Ink(dc, area);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 26);
}

// With kStyleColor the frame comes out black and the fill white. FrameBounds and FillBounds reach
// the edges of the bounds, while FillInside leaves a border of one pixel: (5, 6, 15, 14) becomes
// (6, 7, 14, 13).
TEST(DrawableDrawing, FramesAndFillsLieOnTheBounds)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(40, 40));
    CDC dc(bitmap);
    const CRect area(0, 0, 40, 40);
    CTestObject box(5, 6, 10, 8);

    dc.FillRect(area, CBrush(0xFFFFFF));
    box.FrameBounds(dc, kStyleColor);
    EXPECT_EQ(Ink(dc, area), CRect(5, 6, 15, 14));
    EXPECT_EQ(dc.GetPixel(5, 6), 0x000000u);
    EXPECT_EQ(dc.GetPixel(8, 9), 0xFFFFFFu); // hollow

    dc.FillRect(area, CBrush(0xFFFFFF));
    box.FillInside(dc, 0x00FF00);
    EXPECT_EQ(Ink(dc, area), CRect(6, 7, 14, 13));

    // A black ground, because the white fill would not show on white.
    dc.FillRect(area, CBrush(0x000000));
    box.FillBounds(dc, kStyleColor); // the style's white brush
    EXPECT_EQ(dc.GetPixel(5, 6), 0xFFFFFFu);
    // Column 15 is the first one to the right of the box (5 + 10) and must stay untouched.
    EXPECT_EQ(dc.GetPixel(15, 6), 0x000000u);
}

// Each axis is handled by itself, so a picture can be inset in one and cropped in the other. The
// 41 by 80 picture starts at x 10 + (100 - 41) / 2 = 39, rounded down, and loses (80 - 50) / 2 =
// 15 rows at the top. The pixel at c.source has its own colour, which shows that the crop begins
// at the right place.
TEST(DrawableDrawing, CentredPictureIsInsetOrCropped)
{
    CPictureFiles files;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(160, 100));
    CDC dc(bitmap);
    const CRect area(0, 0, 160, 100);
    CTestObject box(10, 20, 100, 50);
    struct Case {
        int width, height;
        CRect destination;
        CPoint source; // the picture's pixel at the destination's top left
    };
    const Case cases[] = {
        {40, 20, CRect(40, 35, 80, 55), CPoint(0, 0)},     // smaller: inset by half the difference
        {141, 91, CRect(10, 20, 110, 70), CPoint(20, 20)}, // larger: cropped by half of it
        {41, 80, CRect(39, 20, 80, 70), CPoint(0, 15)},
    };
    for (const Case& c : cases) {
        CDisplayPicture picture;
        ASSERT_TRUE(picture.LoadFromFile(files.Write(c.width, c.height, 0x00FF00, c.source, 0x0000FF)));
        dc.FillRect(area, CBrush(0xFFFFFF));
        box.DrawPictureCentred(dc, picture);
        EXPECT_EQ(Ink(dc, area), c.destination) << c.width << "x" << c.height;
        EXPECT_EQ(dc.GetPixel(c.destination.left, c.destination.top), 0x0000FFu) << c.width << "x" << c.height;
    }
    // A picture that was never loaded is accepted by both calls and leaves the bitmap white.
    CDisplayPicture empty;
    dc.FillRect(area, CBrush(0xFFFFFF));
    box.DrawPictureCentred(dc, empty);
    box.DrawPicture(dc, empty, true);
    EXPECT_TRUE(Ink(dc, area).IsRectEmpty());
}

// The flag chooses between filling the box and keeping the picture's 10 by 6 pixels.
// DrawPictureInside stretches to the box less one pixel on each side, so a frame on the bounds
// stays visible.
TEST(DrawableDrawing, PictureIsStretchedOrDrawnAtItsOwnSize)
{
    CPictureFiles files;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(60, 60));
    CDC dc(bitmap);
    const CRect area(0, 0, 60, 60);
    CDisplayPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(files.Write(10, 6, 0x00FF00, CPoint(0, 0), 0x00FF00)));
    CTestObject box(5, 5, 20, 20);

    dc.FillRect(area, CBrush(0xFFFFFF));
    box.DrawPicture(dc, picture, true);
    EXPECT_EQ(Ink(dc, area), CRect(5, 5, 25, 25));
    dc.FillRect(area, CBrush(0xFFFFFF));
    box.DrawPicture(dc, picture, false);
    EXPECT_EQ(Ink(dc, area), CRect(5, 5, 15, 11));
    dc.FillRect(area, CBrush(0xFFFFFF));
    box.DrawPictureInside(dc, picture, true);
    EXPECT_EQ(Ink(dc, area), CRect(6, 6, 24, 24));
    CTestObject small(40, 40, 4, 3);
    dc.FillRect(area, CBrush(0xFFFFFF));
    small.DrawPicture(dc, picture, false); // clipped to the bounds
    EXPECT_EQ(Ink(dc, area), CRect(40, 40, 44, 43));
}

// Index 0 is the bottom of the stack and the last index the top. The reverse iterator runs from
// the top down, and GetAt past the end gives null.
TEST(Drawing, OwnsItsObjectsInStackingOrder)
{
    CDrawing drawing;
    CDrawObject* a = drawing.Add(std::make_unique<CTestObject>(0, 0, 1, 1));
    CDrawObject* b = drawing.Add(std::make_unique<CTestObject>(0, 0, 1, 1));
    CDrawObject* c = drawing.Add(std::make_unique<CTestObject>(0, 0, 1, 1));
    auto order = [&] {
        std::vector<CDrawObject*> objects;
        for (CDrawingIterator it = drawing.CreateIterator(); !it.IsDone(); it.Next()) {
            objects.push_back(it.CurrentItem());
        }
        return objects;
    };
    std::vector<CDrawObject*> topmostFirst;
    for (CDrawingReverseIterator it = drawing.CreateReverseIterator(); !it.IsDone(); it.Next()) {
        topmostFirst.push_back(it.CurrentItem());
    }
    EXPECT_EQ(order(), (std::vector<CDrawObject*>{a, b, c}));
    EXPECT_EQ(topmostFirst, (std::vector<CDrawObject*>{c, b, a}));
    EXPECT_EQ(drawing.GetFirst(), a);
    EXPECT_EQ(drawing.GetAt(2), c);
    EXPECT_EQ(drawing.GetAt(3), nullptr);

    // Both objects already lie where they are sent, so the order must not change.
    drawing.BringToFront(c);
    drawing.SendToBack(a);
    EXPECT_EQ(order(), (std::vector<CDrawObject*>{a, b, c}));
    drawing.BringToFront(a);
    EXPECT_EQ(order(), (std::vector<CDrawObject*>{b, c, a}));
    drawing.SendToBack(a);
    EXPECT_EQ(order(), (std::vector<CDrawObject*>{a, b, c}));

    // Lives on the stack and was never added, so Remove must recognise it as foreign and leave it
    // alone.
    CTestObject outside(0, 0, 1, 1);
    drawing.Remove(&outside);
    EXPECT_EQ(drawing.GetCount(), 3);
    EXPECT_FALSE(drawing.ContainsObject(&outside));
    // The drawing owned b, so the pointer dangles from here on and only a and c are compared.
    drawing.Remove(b);
    EXPECT_EQ(order(), (std::vector<CDrawObject*>{a, c}));
    drawing.RemoveAll();
    EXPECT_EQ(drawing.GetCount(), 0);
    EXPECT_TRUE(drawing.CreateReverseIterator().IsDone());
    EXPECT_EQ(drawing.GetFirst(), nullptr);
}

TEST(Drawing, SingleObjectStaysWhereItIs)
{
    CDrawing drawing;
    CDrawObject* only = drawing.Add(std::make_unique<CTestObject>(0, 0, 1, 1));
    drawing.BringToFront(only);
    drawing.SendToBack(only);
    EXPECT_EQ(drawing.GetFirst(), only);
    EXPECT_EQ(drawing.GetCount(), 1);
}

// The sizes are odd so that halving loses a fraction and rounding errors become visible. The
// drawing owns both objects; a and b are plain pointers that end with them.
class DrawingZoom : public ::testing::Test {
protected:
    DrawingZoom()
    {
        a = static_cast<CTestObject*>(drawing.Add(std::make_unique<CTestObject>(13, 7, 33, 21)));
        b = static_cast<CTestObject*>(drawing.Add(std::make_unique<CTestObject>(101, 55, 9, 3)));
    }

    CDrawing drawing;
    CTestObject* a;
    CTestObject* b;
};

// Halving drops the fraction: 13, 7, 33, 21 become 6, 3, 16, 10. Doubling those would give 12, 6,
// 32, 20, so the exact result shows that Zoom brings back remembered bounds instead of calculating
// them.
TEST_F(DrawingZoom, ShrinkThenGrowRestoresExactly)
{
    drawing.Zoom(0.5f);
    EXPECT_EQ(BoundsOf(*a), CRect(6, 3, 22, 13));
    EXPECT_EQ(BoundsOf(*b), CRect(50, 27, 54, 28));
    drawing.Zoom(2.0f);
    EXPECT_EQ(BoundsOf(*a), CRect(13, 7, 46, 28));
    EXPECT_EQ(BoundsOf(*b), CRect(101, 55, 110, 58));
}

// One moved object makes the remembered bounds stale for the whole drawing. The moved one goes
// from (7, 3) sized 16 by 10 to (14, 6) sized 32 by 20; b was not touched, yet it is doubled to x
// 100 and does not return to 101.
TEST_F(DrawingZoom, AnEditInTheShrunkViewRescalesEveryObject)
{
    drawing.Zoom(0.5f);
    a->MoveBy(1, 0);
    drawing.Zoom(2.0f);
    EXPECT_EQ(BoundsOf(*a), CRect(14, 6, 46, 26));
    EXPECT_EQ(BoundsOf(*b), CRect(100, 54, 108, 56));
}

TEST_F(DrawingZoom, AddingOrRemovingCountsAsAChange)
{
    drawing.Zoom(0.5f);
    drawing.Add(std::make_unique<CTestObject>(0, 0, 1, 1));
    drawing.Zoom(2.0f);
    // Doubled from the rounded values, not restored to (13, 7, 46, 28), because the new object
    // changed the drawing.
    EXPECT_EQ(BoundsOf(*a), CRect(12, 6, 44, 26));

    drawing.Zoom(0.5f);
    drawing.Remove(b);
    drawing.Add(std::make_unique<CTestObject>(0, 0, 1, 1)); // the same count again
    drawing.Zoom(2.0f);
    EXPECT_EQ(BoundsOf(*a), CRect(12, 6, 44, 26));
}

// Position and size are each scaled and rounded down: 13 gives 19 and 33 gives 49, so the right
// edge is 68.
TEST_F(DrawingZoom, GrowWithoutShrinkScales)
{
    drawing.Zoom(1.5f);
    EXPECT_EQ(BoundsOf(*a), CRect(19, 10, 68, 41));
}

// Zero, negative, infinite and NaN factors have to be refused before any object is scaled. The
// loop keeps one drawing throughout, so a factor that left a trace would also fail the ones after
// it.
TEST_F(DrawingZoom, IgnoresFactorsThatScaleNothing)
{
    for (float factor : {1.0f, 0.0f, -0.5f, -2.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        drawing.Zoom(factor);
        EXPECT_EQ(BoundsOf(*a), CRect(13, 7, 46, 28)) << factor;
    }
}

// Converting a float that does not fit an int is undefined in C++, so the value has to be limited
// first. Only x is read, as the right edge, x plus width, would no longer fit.
TEST_F(DrawingZoom, HugeFactorsSaturateInsteadOfOverflowing)
{
    drawing.Zoom(1e30f);
    EXPECT_EQ(a->GetX(), std::numeric_limits<int>::max());
}
