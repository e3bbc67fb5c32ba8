/*
 * Checks what the design view paints by rendering into bitmaps and reading the pixels back. The
 * tests build a rig, add and select objects through its surface, then call Paint for the editing
 * view or RenderWindowToBitmap for a snapshot. Small frames are compared as text pictures,
 * background pictures by the bounding box of their non-white pixels. The last two tests ask for
 * frames too big to create and count the message boxes that result.
 */
#include "SurfaceDoubles.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// COLORREF keeps red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;

// The pixels of a frame, one character a pixel: '.' white, 'r' red, 'b'
// blue, 'g' green, '?' anything else.
std::string Picture(const CBitmap& frame, const CRect& area)
{
    CDC dc(frame);
    std::string text;
    for (int y = area.top; y < area.bottom; ++y) {
        // The break goes before each row but the first, so the text has no trailing newline and
        // matches the literals below. Right and bottom are exclusive: CRect(0, 8, 30, 20) gives 12
        // rows of 30 characters.
        text += y == area.top ? "" : "\n";
        for (int x = area.left; x < area.right; ++x) {
            switch (dc.GetPixel(x, y)) {
            case kWhite: text += '.'; break;
            case kRed: text += 'r'; break;
            case kBlue: text += 'b'; break;
            case kGreen: text += 'g'; break;
            default: text += '?'; break;
            }
        }
    }
    return text;
}

} // namespace

TEST(DesignView, PaintsObjectsGripsAndTheDottedFrame)
{
    CSurfaceRig rig;
    rig.canvas.width = 30;
    rig.canvas.height = 30;
    // The bounds cover x 10 to 19 and y 10 to 17. Eight grips surround them: the left column spans
    // x 2 to 7, the middle one 12 to 17 around the centre at 15, the right one 22 to 27.
    CTestObject* object = rig.Add(10, 10, 10, 8, kRed);
    rig.surface.Select(object);
    // The frame's pattern of three blue and three white pixels starts at the top left corner and
    // runs clockwise without restarting at the corners. The outline is 2 * (10 + 8) - 4 = 32
    // pixels long, five full periods plus two, so the last two blue pixels, in rows 12 and 11, run
    // into the first dash.
    CBitmap frame = rig.view.Paint();
    ASSERT_TRUE(frame.IsCreated());
    EXPECT_EQ(frame.GetSize(), CSize(30, 30));
    // Grips: 6 x 6 blue outlines 2 pixels off the bounds; the frame on the
    // bounds, blue dots on white; the object's red fill inside.
    EXPECT_EQ(Picture(frame, CRect(0, 0, 30, 30)), "..............................\n"
                                                   "..............................\n"
                                                   "..bbbbbb....bbbbbb....bbbbbb..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..bbbbbb....bbbbbb....bbbbbb..\n"
                                                   "..............................\n"
                                                   "..............................\n"
                                                   "..........bbb...bbb...........\n"
                                                   "..bbbbbb..brrrrrrrr...bbbbbb..\n"
                                                   "..b....b..brrrrrrrr...b....b..\n"
                                                   "..b....b...rrrrrrrrb..b....b..\n"
                                                   "..b....b...rrrrrrrrb..b....b..\n"
                                                   "..b....b...rrrrrrrrb..b....b..\n"
                                                   "..bbbbbb..brrrrrrrr...bbbbbb..\n"
                                                   "..........bb...bbb............\n"
                                                   "..............................\n"
                                                   "..............................\n"
                                                   "..bbbbbb....bbbbbb....bbbbbb..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..b....b....b....b....b....b..\n"
                                                   "..bbbbbb....bbbbbb....bbbbbb..\n"
                                                   "..............................\n"
                                                   "..............................\n"
                                                   "..............................\n"
                                                   "..............................");
}

TEST(DesignView, LockedObjectGetsTheFrameWithoutGrips)
{
    CSurfaceRig rig;
    rig.canvas.width = 30;
    rig.canvas.height = 30;
    CTestObject* object = rig.Add(10, 10, 10, 8, kRed);
    object->ToggleLock();
    rig.surface.Select(object);
    CBitmap frame = rig.view.Paint();
    EXPECT_EQ(Picture(frame, CRect(0, 8, 30, 20)), "..............................\n"
                                                   "..............................\n"
                                                   "..........bbb...bbb...........\n"
                                                   "..........brrrrrrrr...........\n"
                                                   "..........brrrrrrrr...........\n"
                                                   "...........rrrrrrrrb..........\n"
                                                   "...........rrrrrrrrb..........\n"
                                                   "...........rrrrrrrrb..........\n"
                                                   "..........brrrrrrrr...........\n"
                                                   "..........bb...bbb............\n"
                                                   "..............................\n"
                                                   "..............................");
    // The picture above covers rows 8 to 19, enough to rule out the side grips; these two searches
    // cover the rows where the top and bottom grips would be.
    EXPECT_EQ(Picture(frame, CRect(0, 0, 30, 8)).find('b'), std::string::npos);
    EXPECT_EQ(Picture(frame, CRect(0, 20, 30, 30)).find('b'), std::string::npos);
}

TEST(DesignView, RendersWithoutSelectionForSnapshots)
{
    CSurfaceRig rig;
    rig.canvas.width = 30;
    rig.canvas.height = 20;
    rig.view.SetBackgroundColor(kGreen);
    CTestObject* object = rig.Add(10, 5, 10, 8, kRed);
    // With the object selected, its unbroken red outer ring in the snapshot shows that the frame
    // was left out as well as the grips.
    rig.surface.Select(object);
    CBitmap snapshot = rig.view.RenderWindowToBitmap();
    ASSERT_TRUE(snapshot.IsCreated());
    std::string expected;
    for (int y = 0; y < 20; ++y) {
        expected += y ? "\n" : "";
        for (int x = 0; x < 30; ++x) {
            expected += (x >= 10 && x < 20 && y >= 5 && y < 13) ? 'r' : 'g';
        }
    }
    EXPECT_EQ(Picture(snapshot, CRect(0, 0, 30, 20)), expected);
}

TEST(DesignView, BackgroundPictureIsCentredAtItsSizeOrStretched)
{
    CPictureFiles files;
    struct Case {
        int width, height;
        bool stretch;
        CRect box;
    };
    // The canvas has its default size of 200 x 150. For 41 x 21 the offsets are (200 - 41) / 2 =
    // 79 and (150 - 21) / 2 = 64. For 300 x 100 the left edge stays at 0 instead of going to -50,
    // and the top is (150 - 100) / 2 = 25.
    const Case cases[] = {
        {41, 21, false, CRect(79, 64, 120, 85)},   // smaller: centred, halves truncated
        {300, 100, false, CRect(0, 25, 200, 125)}, // wider: from the left, clipped
        {400, 300, false, CRect(0, 0, 200, 150)},  // larger: natural size from the top left, clipped
        {40, 20, true, CRect(0, 0, 200, 150)},
    };
    for (const Case& c : cases) {
        // A fresh rig keeps the path and stretch setting of one case out of the next.
        CSurfaceRig rig;
        rig.view.SetBackgroundPath(files.Write(c.width, c.height, kGreen, CPoint(0, 0), kRed));
        rig.view.ReloadBackground();
        if (c.stretch) {
            rig.view.SetStretch();
        }
        CBitmap frame = rig.view.Paint();
        CDC dc(frame);
        CRect ink;
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (dc.GetPixel(x, y) != kWhite) {
                    // An empty rectangle adds nothing to a union, so the first non-white pixel
                    // sets the box and later ones grow it.
                    ink.UnionRect(ink, CRect(x, y, x + 1, y + 1));
                }
            }
        }
        EXPECT_EQ(ink, c.box) << c.width << "x" << c.height;
        // The red marker is the picture's own top left pixel, so finding it at the corner of the
        // box shows that clipping keeps that part of the picture. Scaling may blend or enlarge it,
        // so the stretched case is left out.
        if (!c.stretch) {
            EXPECT_EQ(dc.GetPixel(c.box.left, c.box.top), kRed) << c.width << "x" << c.height; // unscaled
        }
    }
}

TEST(DesignView, EmptyOrUnreadablePathLeavesNoPicture)
{
    CPictureFiles files;
    CSurfaceRig rig;
    rig.view.SetBackgroundPath(files.Write(10, 10, kGreen, CPoint(0, 0), kGreen));
    rig.view.ReloadBackground();
    EXPECT_TRUE(rig.view.GetBackgroundPicture().IsLoaded());
    rig.view.SetBackgroundPath("/no/such/picture.png");
    rig.view.ReloadBackground();
    EXPECT_FALSE(rig.view.GetBackgroundPicture().IsLoaded());
    // Loads a good picture again so that the empty path has something to clear; otherwise the last
    // check would pass on the state left by the unreadable file.
    rig.view.SetBackgroundPath(files.Write(10, 10, kGreen, CPoint(0, 0), kGreen));
    rig.view.ReloadBackground();
    rig.view.SetBackgroundPath("");
    rig.view.ReloadBackground();
    EXPECT_FALSE(rig.view.GetBackgroundPicture().IsLoaded());
}

TEST(DesignView, FrameThatCannotBeMadeIsReportedAndSkipped)
{
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scoped(presenter);
    CSurfaceRig rig;
    rig.canvas.width = 1 << 20; // larger than any bitmap
    rig.canvas.height = 1 << 20;
    EXPECT_FALSE(rig.view.Paint().IsCreated());
    EXPECT_FALSE(rig.view.RenderWindowToBitmap().IsCreated());
    // One box comes from each call: the snapshot reports its own failure even though Paint has
    // already reported one.
    std::vector<CMessageBoxRecord> boxes = presenter.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].type & mb::ICONMASK, mb::ICONERROR);
}

TEST(DesignView, RepaintsThatCannotGetAFrameReportTheShortageOnce)
{
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scoped(presenter);
    CSurfaceRig rig;
    rig.canvas.width = 1 << 20;
    rig.canvas.height = 1 << 20;
    EXPECT_FALSE(rig.view.Paint().IsCreated());
    EXPECT_FALSE(rig.view.Paint().IsCreated()); // a repaint, e.g. under the box
    EXPECT_EQ(presenter.Boxes().size(), 1u);

    rig.canvas.width = 20;
    rig.canvas.height = 20;
    // A frame that succeeds makes the view ready to report the next failure.
    EXPECT_TRUE(rig.view.Paint().IsCreated());
    // The height is still 20, so an excessive width alone is enough to make the frame fail.
    rig.canvas.width = 1 << 20;
    EXPECT_FALSE(rig.view.Paint().IsCreated()); // a new shortage after a frame
    EXPECT_EQ(presenter.Boxes().size(), 2u);
}
