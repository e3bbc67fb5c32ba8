/*
 * Checks how skin elements react to edits, file values and resizing. Most tests follow one cycle:
 * FillProperties puts the element's values into the panel's rows, the test changes rows as a user
 * would, and ApplyProperties takes them back into the element. What is then compared is often a
 * corrected value, because pictures, locks and size modes can overrule what was typed. Rows are
 * looked up again after each fill.
 */
#include "ElementTestSupport.h"

#include "props/PropChoiceValue.h"
#include "props/PropertyStringIds.h"
#include "res/StringIds.h"
#include "services/PlaceholderText.h"
#include "skin/AgentInfoElement.h"
#include "skin/ButtonSetElement.h"
#include "skin/ComboboxElement.h"
#include "skin/ImageSetElement.h"
#include "skin/SkinStringIds.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ThumbnailElement.h"
#include "skin/ViewerElement.h"
#include "skin/WindowElement.h"
#include "tourproject/TourProject.h"
#include "xml/ProjectDoc.h"

#include <gtest/gtest.h>

namespace {

class BehaviourTest : public CSkinElementTest {
protected:
    CTestPropertyPanel panel;
    CScratchFiles files;
};

bool Underlined(const CFont& font)
{
    // Starts uninitialised, so lfUnderline may be read only after GetLogFont has succeeded.
    LOGFONT description;
    return font.GetLogFont(&description) && description.lfUnderline != 0;
}

} // namespace

TEST_F(BehaviourTest, ANewComboBoxUsesTheBuiltInButtonPicturesAndKeepsItsHeight)
{
    CComboboxElement prototype;
    auto placed = prototype.CreateAt(1, 2);
    // `placed` keeps the ownership; the reference only gives access to the combo box's own
    // methods.
    auto& combo = static_cast<CComboboxElement&>(*placed);
    EXPECT_EQ(combo.GetButtonImage(), "");
    EXPECT_EQ(combo.GetFontHandle(), nullptr);
    // Until these two calls the image name is empty and there is no font. Afterwards the name is
    // the placeholder text, while the picture behind it is loaded.
    combo.AssignNumber();
    combo.ReloadResources();
    CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    EXPECT_EQ(combo.GetButtonImage(), noFile);
    EXPECT_EQ(combo.GetButtonMDImage(), noFile);
    EXPECT_TRUE(combo.GetButtonPicture().IsLoaded());
    EXPECT_NE(combo.GetFontHandle(), nullptr);

    // The width of 15 is taken, but the requested height of 60 is dropped in favour of 20. The
    // height row below is ignored in the same way.
    combo.SetBoundsChecked(1, 2, 15, 60);
    EXPECT_EQ(combo.GetWidth(), 15);
    EXPECT_EQ(combo.GetHeight(), 20);
    combo.FillProperties();
    panel.Find(IDS_PROP_HEIGHT)->GetValue()->SetText("33");
    combo.ApplyProperties();
    EXPECT_EQ(combo.GetHeight(), 20);
}

TEST_F(BehaviourTest, AComboBoxFileKeepsItsColourInsideTheButtonImage)
{
    CProjectDoc document;
    CProjectRootType root(document.Load(std::string(QM_TEST_DATA_DIR) + "/skin/combobox.sk"));
    CSkinElementType entry = root.GetSkin().GetSkinElementAt(1);
    CComboboxElement combo;
    combo.AssignNumber();
    combo.LoadXml(entry.GetCombobox());
    EXPECT_EQ(combo.GetBackColor(), RGB(10, 20, 30));
    EXPECT_EQ(XmlContent(combo.SaveXml("")), XmlContent(entry));
    // The colour was read although the combo box node has no BackColor child of its own, so a
    // reader that looks only there would miss it.
    EXPECT_EQ(entry.GetCombobox().GetDomNode().CountChildElements("BackColor"), 0);
}

TEST_F(BehaviourTest, AnImageSetThatKeepsItsPictureSizeOnlyMoves)
{
    CString picture = files.Picture("logo.png", 30, 20, 0x00FF00);
    CImageSetElement image;
    image.SetBounds(0, 0, 50, 50);
    image.SetImage(picture);
    image.ReloadResources();
    // Only the position is taken from the call: the size stays 50 x 50, which puts the right and
    // bottom edges at 55 and 56.
    image.SetBoundsChecked(5, 6, 90, 90);
    EXPECT_EQ(image.GetBounds(), CRect(5, 6, 55, 56));

    image.FillProperties();
    EXPECT_TRUE(panel.Find(IDS_PROP_WIDTH)->IsReadOnly());
    // Setting the text directly gets past the read-only state, so this shows that applying also
    // ignores the width and uses the picture's 30 x 20.
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("70");
    image.ApplyProperties();
    EXPECT_EQ(image.GetWidth(), 30);
    EXPECT_EQ(image.GetHeight(), 20);
    EXPECT_EQ(panel.Find(IDS_PROP_HEIGHT)->GetTextValue(), "20");

    image.FillProperties();
    panel.Find(IDS_IMAGESET_SIZEMODE)->GetValue()->SetText(LoadResString(IDS_SIZEMODE_STRETCH));
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("70");
    image.ApplyProperties();
    EXPECT_EQ(image.GetSizeMode(), ESizeMode::Stretch);
    // With Stretch chosen, the same call that only moved the element before now sets its size too.
    image.SetBoundsChecked(0, 0, 80, 60);
    EXPECT_EQ(image.GetBounds(), CRect(0, 0, 80, 60));
}

TEST_F(BehaviourTest, ALockedImageSetKeepsAllFourValues)
{
    // The lock has to hold position and size in both modes, against setting bounds as well as
    // moving. Bounds of 1, 2, 30, 40 end at 31 and 42.
    for (ESizeMode mode : {ESizeMode::Actual, ESizeMode::FitPicture}) {
        CImageSetElement image;
        image.SetBounds(1, 2, 30, 40);
        image.SetSizeMode(mode);
        image.ToggleLock();
        image.SetBoundsChecked(9, 9, 99, 99);
        image.MoveBy(5, 5);
        EXPECT_EQ(image.GetBounds(), CRect(1, 2, 31, 42)) << FileValue(mode);
    }
}

TEST_F(BehaviourTest, TheSizeModeRowShowsStretchForAnUnknownMode)
{
    CImageSetElement image;
    image.SetSizeMode(FromFileValue<ESizeMode>(7));
    image.FillProperties();
    EXPECT_EQ(panel.Find(IDS_IMAGESET_SIZEMODE)->GetTextValue(), LoadResString(IDS_SIZEMODE_STRETCH));
    // Text that matches no choice is applied as Stretch, so the unknown mode 7 is replaced and not
    // carried along.
    panel.Find(IDS_IMAGESET_SIZEMODE)->GetValue()->SetText("anything");
    image.ApplyProperties();
    EXPECT_EQ(image.GetSizeMode(), ESizeMode::Stretch);
}

TEST_F(BehaviourTest, ABackgroundOrMaskPictureSizesItsElementOnceChosen)
{
    CString picture = files.Picture("mask.png", 64, 32, 0x00FF00);
    CViewerElement viewer;
    viewer.SetBounds(0, 0, 200, 100);
    viewer.FillProperties();
    panel.Find(IDS_VIEWER_MASK)->GetValue()->SetText(picture);
    // The width row still holds 200 here, but a newly chosen mask wins and sets 64. The row is
    // rewritten to match, which is why the grid is invalidated once.
    viewer.ApplyProperties();
    EXPECT_EQ(viewer.GetWidth(), 64);
    EXPECT_EQ(panel.Find(IDS_PROP_WIDTH)->GetTextValue(), "64");
    EXPECT_EQ(panel.gridInvalidated, 1);

    viewer.FillProperties();
    // The mask is unchanged in this round, so the typed width counts again. Sizing to the mask on
    // every apply would make the element impossible to resize.
    panel.Find(IDS_PROP_WIDTH)->GetValue()->SetText("150");
    viewer.ApplyProperties();
    EXPECT_EQ(viewer.GetWidth(), 150);

    viewer.FillProperties();
    panel.Find(IDS_VIEWER_MASK)->ClearValue();
    viewer.ApplyProperties();
    EXPECT_EQ(viewer.GetMaskImage(), "");
    EXPECT_FALSE(viewer.GetMaskPicture().IsLoaded());
}

TEST_F(BehaviourTest, AButtonTakesTheSizeOfANewPictureButNotOfAPlainFace)
{
    CString picture = files.Picture("button.png", 44, 22, 0x00FF00);
    CButtonSetElement button;
    button.SetKind(3);
    button.AssignNumber();
    button.SetBounds(0, 0, 50, 20);
    button.SetImage(picture);
    button.FillProperties();
    // Clearing the row brings back the placeholder and a plain coloured face. That face has no
    // natural size, so the bounds of 50 x 20 stay.
    panel.Find(IDS_BUTTON_IMAGE)->ClearValue();
    button.ApplyProperties();
    EXPECT_EQ(button.GetImage(), PlaceholderText(IDS_DEFAULT_IMAGE));
    EXPECT_TRUE(button.GetPicture().IsColourMode());
    EXPECT_EQ(button.GetBounds(), CRect(0, 0, 50, 20));

    button.FillProperties();
    panel.Find(IDS_BUTTON_IMAGE)->GetValue()->SetText(picture);
    button.ApplyProperties();
    EXPECT_EQ(button.GetBounds(), CRect(0, 0, 44, 22));
    EXPECT_EQ(panel.Find(IDS_PROP_WIDTH)->GetTextValue(), "44");
}

TEST_F(BehaviourTest, AButtonShowsTheRowsOfItsKindsAction)
{
    CTourProject project;
    project.GetPathDrawing().Add(std::make_unique<CNamedObject>("Walk"));
    project.GetPathDrawing().Add(std::make_unique<CNamedObject>("Run"));
    CWindowElement window;
    window.SetProject(&project);

    CButtonSetElement path;
    // The tour path choices reach the button through its window and that window's project, so both
    // links must be set before FillProperties.
    path.SetSkinWindow(&window);
    path.SetKind(CButtonSetElement::kTourPathKind);
    path.AssignNumber();
    path.FillProperties();
    EXPECT_EQ(panel.Find(IDS_BUTTON_HREF), nullptr);
    CPropertyItem* tourPath = panel.Find(IDS_BUTTON_TOURPATH);
    ASSERT_NE(tourPath, nullptr);
    EXPECT_EQ(static_cast<CPropChoiceValue*>(tourPath->GetValue())->GetChoices(),
              (std::vector<CString>{"Walk", "Run"}));
    EXPECT_TRUE(panel.Find(IDS_BUTTON_KIND)->IsReadOnly());
    tourPath->GetValue()->SetText("Run");
    path.ApplyProperties();
    EXPECT_EQ(path.GetTourPath(), "Run");

    CButtonSetElement scene;
    // This button has no skin window; its rows do not depend on one.
    scene.SetKind(CButtonSetElement::kSceneKind);
    scene.AssignNumber();
    scene.FillProperties();
    CPropertyItem* link = panel.Find(IDS_BUTTON_LINKIMAGE);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetTextValue(), PlaceholderText(IDS_UNSET_VALUE));
    link->GetValue()->SetImagePath("/tour/pics/hall.jpg");
    scene.ApplyProperties();
    EXPECT_EQ(scene.GetLinkImage(), "/tour/pics/hall.jpg");
    // The element keeps the full path, and only the saved form is relative to the folder of the
    // project file passed in: /tour/pics/hall.jpg seen from /tour/t.vtp.
    EXPECT_EQ(CString(scene.SaveXml("/tour/t.vtp").GetButtonSet().GetLinkImage()), "./pics/hall.jpg");

    CButtonSetElement help;
    help.SetKind(CButtonSetElement::kHelpKind);
    help.AssignNumber();
    help.FillProperties();
    EXPECT_NE(panel.Find(IDS_BUTTON_HELPFILE), nullptr);
    EXPECT_EQ(panel.Find(IDS_BUTTON_TARGET), nullptr);
}

TEST_F(BehaviourTest, TheThumbnailCellSizeIsClampedByTheLineMode)
{
    struct Case {
        bool oneLine;
        int width;
        int height;
        int cellWidth;
        int cellHeight;
    };
    // Typed sizes are held to at least 20 each way. With one line, 400 x 500 becomes 300 x 100;
    // with several lines the height may reach 300, so 60 x 999 becomes 60 x 300.
    for (Case c : {Case{true, 400, 500, 300, 100}, Case{true, 5, 5, 20, 20}, Case{false, 60, 999, 60, 300},
                   Case{false, 10, 10, 20, 20}}) {
        CThumbnailElement thumbnail;
        thumbnail.SetBounds(0, 0, 120, 116);
        thumbnail.SetLineMode(c.oneLine);
        thumbnail.FillProperties();
        // The cell's width is looked up under its parent row, which keeps it apart from the
        // element's own width.
        panel.FindIn(IDS_THUMBNAIL_CELL, IDS_THUMBNAIL_CELL_WIDTH)
            ->GetValue()
            ->SetText(CString(std::to_string(c.width)));
        panel.FindIn(IDS_THUMBNAIL_CELL, IDS_THUMBNAIL_CELL_HEIGHT)
            ->GetValue()
            ->SetText(CString(std::to_string(c.height)));
        thumbnail.ApplyProperties();
        EXPECT_EQ(thumbnail.GetElementWidth(), c.cellWidth) << c.width;
        EXPECT_EQ(thumbnail.GetElementHeight(), c.cellHeight) << c.height;
    }
}

TEST_F(BehaviourTest, ACellSizeReadFromAFileIsAtLeastOne)
{
    CThumbnailElement thumbnail;
    // The setters used for file values have a looser limit than the panel: 0 and -40 both become
    // 1, not 20.
    thumbnail.SetElementWidth(0);
    thumbnail.SetElementHeight(-40);
    EXPECT_EQ(thumbnail.GetElementWidth(), 1);
    EXPECT_EQ(thumbnail.GetElementHeight(), 1);
}

TEST_F(BehaviourTest, OnlyAlwaysUnderlinedLinksAreDrawnUnderlined)
{
    CTextLinkSetElement link;
    EXPECT_TRUE(Underlined(link.GetFontHandle()));
    for (int behaviour : {1, 2}) {
        link.SetLinkBehavior(behaviour);
        // The font is fetched again after each reload, since the handle belongs to the behaviour
        // set before it.
        link.ReloadResources();
        EXPECT_FALSE(Underlined(link.GetFontHandle())) << behaviour;
    }
    link.SetLinkBehavior(0);
    link.ReloadResources();
    EXPECT_TRUE(Underlined(link.GetFontHandle()));
}

TEST_F(BehaviourTest, TheAgentLayoutReadsBackFromItsChoiceText)
{
    CAgentInfoElement agent;
    agent.SetAgentImage("/tour/agent.png");
    agent.FillProperties();
    EXPECT_EQ(panel.Find(IDS_AGENT_LAYOUT)->GetTextValue(), LoadResString(IDS_AGENT_LAYOUT_LEFT));
    // The layout is stored as a bool: the left choice is true and the top choice false. The
    // comparison uses the loaded text, so it follows the current language.
    panel.Find(IDS_AGENT_LAYOUT)->GetValue()->SetText(LoadResString(IDS_AGENT_LAYOUT_TOP));
    // A cleared agent image ends up empty, not as the placeholder text that buttons use.
    panel.Find(IDS_AGENT_IMAGE)->ClearValue();
    agent.ApplyProperties();
    EXPECT_FALSE(agent.GetLayout());
    EXPECT_EQ(agent.GetAgentImage(), "");

    agent.FillProperties();
    panel.Find(IDS_AGENT_LAYOUT)->GetValue()->SetText("sideways");
    agent.ApplyProperties();
    EXPECT_FALSE(agent.GetLayout());
}

TEST_F(BehaviourTest, OnlyTheNumberedKindsAndButtonsCanBePasted)
{
    // A null result means that the kind cannot be duplicated, and so not pasted.
    EXPECT_EQ(CViewerElement().Duplicate(0, 0), nullptr);
    EXPECT_EQ(CAgentInfoElement().Duplicate(0, 0), nullptr);
    EXPECT_EQ(CThumbnailElement().Duplicate(0, 0), nullptr);
    EXPECT_EQ(CComboboxElement().Duplicate(0, 0), nullptr);
    EXPECT_NE(CImageSetElement().Duplicate(0, 0), nullptr);
    EXPECT_NE(CTextLinkSetElement().Duplicate(0, 0), nullptr);
}
