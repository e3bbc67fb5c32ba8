/*
 * Checks the size rows that a page's canvas element shows for its background picture. The
 * picture's path is set on the rig's view, and FillProperties then brings the size into the panel,
 * taken from the project if that knows the scene, otherwise from the file, and 0 by 0 if there is
 * no file.
 */
#include "ElementTestSupport.h"

#include "props/PropertyStringIds.h"
#include "skin/ImageCanvasElement.h"
#include "skin/SkinStringIds.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

namespace {

class ImageCanvasTest : public CSkinElementTest {
protected:
    void SetUp() override
    {
        CSkinElementTest::SetUp();
        rig.element.SetPropertyPanel(&panel);
    }

    // 300 by 200 matches none of the pictures made below, so a row showing the canvas size by
    // mistake fails.
    CCanvasRig<CImageCanvasElement> rig{300, 200};
    // Built with false and handed over in SetUp; the kind table's elements find a default-built
    // panel without that step.
    CTestPropertyPanel panel{false};
    CScratchFiles files;
};

} // namespace

TEST_F(ImageCanvasTest, ThePictureSizeShowsReadOnlyOnThePagesOwnPanel)
{
    rig.view.SetBackgroundPath(files.Picture("map.png", 120, 90, 0x0000FF));
    rig.element.FillProperties();
    ASSERT_EQ(panel.Values().size(), 2u);
    EXPECT_EQ(panel.Find(IDS_PROP_POSITION), nullptr);
    EXPECT_EQ(panel.Find(IDS_PROP_WIDTH)->GetTextValue(), "120");
    EXPECT_EQ(panel.Find(IDS_PROP_HEIGHT)->GetTextValue(), "90");
    for (CPropertyItem* row : panel.Values()) {
        EXPECT_TRUE(row->IsReadOnly());
    }
    EXPECT_EQ(panel.Find(IDS_PROP_SIZE)->GetDescription(), LoadResString(IDS_IMAGE_CANVAS_SIZE_DESC));
    EXPECT_EQ(rig.element.GetName(), LoadResString(IDS_IMAGE_CANVAS_NAME));

    // Writes to the value directly, past the read-only flag, so ApplyProperties itself has to
    // leave the canvas alone.
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("5");
    rig.element.ApplyProperties();
    EXPECT_EQ(rig.canvas.width, 300);
}

TEST_F(ImageCanvasTest, ASceneOfTheProjectShowsTheSizeTheProjectKnows)
{
    CString path = files.Picture("scene.png", 40, 20, 0x0000FF);
    CTourProject project;
    auto scene = std::make_unique<CSceneRecord>();
    scene->imagePath = path;
    project.AddScene(std::move(scene));
    // By this line the project has read the width of 40. Replacing the file earlier would spoil
    // the test, as the 40 expected at the end must differ from what is on disk.
    EXPECT_EQ(project.GetSceneImageWidth(path), 40);
    files.Picture("scene.png", 8, 8, 0x0000FF); // the project keeps what it read
    rig.element.SetProject(&project);
    rig.view.SetBackgroundPath(path);
    rig.element.FillProperties();
    EXPECT_EQ(panel.Find(IDS_PROP_WIDTH)->GetTextValue(), "40");
}

TEST_F(ImageCanvasTest, NoPictureShowsZeroByZero)
{
    // Path only names a file here; no Picture call creates it.
    rig.view.SetBackgroundPath(files.Path("missing.png"));
    rig.element.FillProperties();
    EXPECT_EQ(panel.Find(IDS_PROP_WIDTH)->GetTextValue(), "0");
    EXPECT_EQ(panel.Find(IDS_PROP_HEIGHT)->GetTextValue(), "0");
}
