/*
 * Replaces, clears and sets the picture of a map and checks what becomes of the objects on it. The
 * tests start with one compass and a real PNG on disk, and hand Replace and Clear a callback that
 * counts its calls, so the count tells a change that went through from one that was turned down.
 */
#include "editing/MapPicture.h"

#include "gdi/DC.h"
#include "surface/Drawing.h"
#include "tests/support/ScratchFolder.h"
#include "tourobjects/CompassHotspot.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A map of one compass with the picture "old.png", and two files: a
// picture and one that is not.
class MapPicture : public ::testing::Test {
protected:
    MapPicture()
    {
        compass = map.Add(std::make_unique<CCompassHotspot>());
        picture.SetPath(Png("old.png"));
        std::ofstream(folder / "broken.jpg") << "not a picture";
    }
    CString Png(const std::string& name)
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(64, 48));
        CDC dc(bitmap);
        const CString path(folder / name);
        EXPECT_TRUE(dc.SavePng(path));
        return path;
    }

    ScratchFolder folder;
    CDrawing map;
    CDrawObject* compass = nullptr;
    // Built from map, so it has to be declared after it.
    CMapPicture picture{map};
    int released = 0;
    std::function<void()> releasing = [this] { ++released; };
};

} // namespace

TEST_F(MapPicture, APictureThatDoesNotDecodeKeepsTheMapAndItsCompass)
{
    const CString old = picture.GetPath();
    for (const CString& path : {CString(folder / "broken.jpg"), CString(folder / "missing.png"), CString()}) {
        EXPECT_FALSE(picture.Replace(path, releasing)) << path.str();
        EXPECT_EQ(picture.GetPath(), old);
        // Stops the test on an empty map, because GetAt(0) below needs an object.
        ASSERT_EQ(map.GetCount(), 1);
        EXPECT_EQ(map.GetAt(0), compass);
    }
    EXPECT_EQ(released, 0);
}

TEST_F(MapPicture, APictureThatDecodesReplacesTheMapAndRemovesItsObjects)
{
    const CString next = Png("new.png");
    EXPECT_TRUE(picture.Replace(next, releasing));
    EXPECT_EQ(picture.GetPath(), next);
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(released, 1);

    // The map is already empty, yet the callback runs again: the count goes from 1 to 2.
    picture.Clear(releasing);
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_EQ(released, 2);
}

TEST_F(MapPicture, APathSetByTheReaderIsKeptEvenWhenItsFileIsMissing)
{
    // gone.png is never written. SetPath takes the path all the same and leaves the compass, where
    // Replace turns a missing file down.
    picture.SetPath(folder / "gone.png");
    EXPECT_TRUE(picture.HasPicture());
    EXPECT_EQ(picture.GetPath(), folder / "gone.png");
    EXPECT_EQ(map.GetCount(), 1);
}
