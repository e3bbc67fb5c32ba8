/*
 * Saves the fixture project's skin as a skin file with a folder of copied images beside it, then
 * loads such files into a second project built on the same folder. The tests follow the data both
 * ways: drawing and window to XML and image copies, and XML back to elements, with pictures copied
 * into the project's own folder. The loading tests first call SaveSkinFile to get valid XML, and
 * two of them edit that text to reach the failure and mixed-entry cases. The services object
 * records calls and flags, so the tests can also see what a load tells the rest of the program.
 */
#include "projectfiles/SkinFile.h"

#include "base/AtomicFileWriter.h"
#include "codecs/JpegCodec.h"
#include "res/ResourceLibrary.h"
#include "services/FileUtilities.h"
#include "skin/ButtonSetElement.h"
#include "skin/ImageSetElement.h"
#include "skin/LabelSetElement.h"
#include "skin/TextLinkSetElement.h"
#include "skin/ViewerElement.h"
#include "tests/projectfiles/ProjectFixture.h"
#include "xml/ProjectDoc.h"
#include "xml/SchemaClasses.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class SkinFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.FillEverything();
        f.folder.MakeFolder("skins");
    }
    // Without an extension the same helper names the image folder: "blue.sk" gives skins/blue.sk
    // and "blue" gives the folder skins/blue.
    std::string Skin(const std::string& name) const { return f.folder / ("skins/" + name); }

    ProjectFixture f;
};

// A directory iterator promises no order, so the names are sorted before they are compared. The
// sort goes by character code: "_PREVIEW.SKP" comes before the lower-case names, and "bar-md.png"
// before "bar.png" because '-' is below '.'.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(SkinFileTest, SavingWritesTheSkinItsImageFolderAndADecodablePreview)
{
    CFileNotices notices = SaveSkinFile(CString(Skin("blue.sk")), f.services->window, f.project.GetSkinDrawing());
    EXPECT_TRUE(notices.IsEmpty());

    CProjectDoc document;
    CDomNode loaded = document.Load(Skin("blue.sk"));
    CProjectRootType root(loaded);
    EXPECT_EQ(root.GetSceneSetCount(), 0);
    // A skin file holds no scenes and no tour paths. The getter throws when the element is absent,
    // so the exception is the proof that none was written.
    EXPECT_THROW(root.GetTourPathSet(), CXmlException);
    CSkinType skin = root.GetSkin();
    // Entry 0 holds the window, which is not an element of the drawing; hence the 1 added here and
    // the loop below that starts at 1.
    EXPECT_EQ(skin.GetSkinElementCount(), 1 + f.project.GetSkinDrawing().GetCount());
    EXPECT_EQ(skin.GetSkinElementAt(0).GetWindow().GetBackImage().ToString(), "./blue/back.jpg");
    // No links to a project: buttons play the slide show and show no scene;
    // actions go nowhere.
    for (int i = 1; i < skin.GetSkinElementCount(); ++i) {
        CSkinElementType entry = skin.GetSkinElementAt(i);
        // The count is asked first because an entry holds only some of the kinds, and a getter for
        // an absent element may throw, as GetTourPathSet does above.
        if (entry.GetButtonSetCount() == 1) {
            EXPECT_EQ(entry.GetButtonSet().GetTourPath().ToCString(), LoadResString(62553));
            EXPECT_EQ(entry.GetButtonSet().GetLinkImage().ToString(), "");
        }
        if (entry.GetImageSetCount() == 1) {
            CActionType action = entry.GetImageSet().GetAction();
            EXPECT_EQ(action.GetActionImagePath().ToString(), "");
            EXPECT_EQ(action.GetKind().Value(), 0);
            EXPECT_EQ(entry.GetImageSet().GetImage().ToString(), "./blue/picture.bmp");
        }
        if (entry.GetTextLinkSetCount() == 1) {
            EXPECT_EQ(entry.GetTextLinkSet().GetAction().GetHref().ToString(), "");
            EXPECT_EQ(entry.GetTextLinkSet().GetAction().GetTargetKind().Value(), 0);
        }
    }

    // Thirteen images and the preview. The full list also catches a stray file or a picture copied
    // twice under two names.
    EXPECT_EQ(FilesIn(Skin("blue")),
              (std::vector<std::string>{"_PREVIEW.SKP", "agent.jpg", "back.jpg", "bar-md.png", "bar-mo.png", "bar.png",
                                        "button-md.png", "button-mo.png", "button.png", "combo.gif", "help.gif",
                                        "mask.png", "picture.bmp", "wait.gif"}));
    std::string jpeg = ReadWholeFile(Skin("blue/_PREVIEW.SKP"));
    auto preview = DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()));
    // An assertion that ends the test, since the lines below dereference the optional.
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->Width(), 640);
    EXPECT_EQ(preview->Height(), 480);
    // The design view's background colour, as far as JPEG keeps it.
    COLORREF corner = preview->ColorAt(0, 0);
    // JPEG is lossy, so each channel may be off by up to 6: a red of 10 passes from 4 to 16.
    EXPECT_NEAR(GetRValue(corner), 10, 6);
    EXPECT_NEAR(GetGValue(corner), 20, 6);
    EXPECT_NEAR(GetBValue(corner), 30, 6);

    // A second save reuses the copies and writes the same file.
    const std::string first = ReadWholeFile(Skin("blue.sk"));
    SaveSkinFile(CString(Skin("blue.sk")), f.services->window, f.project.GetSkinDrawing());
    EXPECT_EQ(ReadWholeFile(Skin("blue.sk")), first);
    EXPECT_EQ(FilesIn(Skin("blue")).size(), 14u);
}

TEST_F(SkinFileTest, ImagesNotCopiedAndAPreviewNotWrittenAreNoticesOfASaveThatSucceeded)
{
    // The cast is to a reference, so an element of another kind at index 0 throws std::bad_cast
    // and fails the test instead of yielding null.
    auto& viewer = dynamic_cast<CViewerElement&>(*f.project.GetSkinDrawing().GetAt(0));
    viewer.SetMaskImage(f.MediaPath("gone.png"));
    // A folder with the preview's name stands where the file has to go, so writing the preview
    // cannot succeed.
    f.folder.MakeFolder("skins/blue/_PREVIEW.SKP");

    CFileNotices notices = SaveSkinFile(CString(Skin("blue.sk")), f.services->window, f.project.GetSkinDrawing());
    EXPECT_EQ(notices.copyFolder, CString(Skin("blue")));
    // Only the missing picture is listed; the skin's other images raise no notice.
    EXPECT_EQ(notices.uncopiedImages, std::vector<CString>{f.MediaPath("gone.png")});
    EXPECT_EQ(notices.unwrittenPreview, CString(Skin("blue/_PREVIEW.SKP")));
    // The XML names the place where the copy would be, even though the copy failed.
    EXPECT_NE(ReadWholeFile(Skin("blue.sk")).find("<MaskImage>./blue/gone.png</MaskImage>"), std::string::npos);
}

TEST_F(SkinFileTest, LoadingCopiesThePicturesIntoTheProjectsFolderAndNumbersFromOne)
{
    SaveSkinFile(CString(Skin("blue.sk")), f.services->window, f.project.GetSkinDrawing());
    ReopenedProject other(f.folder);
    // This path decides where the pictures go: harbour.vtp gives copies in the folder harbour
    // beside it.
    const CString project = CString(f.Tour("harbour.vtp"));
    CFileNotices notices = LoadSkinFile(CString(Skin("blue.sk")), other.services->window, project,
                                        other.project.GetSkinDrawing(), *other.services);
    EXPECT_TRUE(notices.IsEmpty());

    CDrawing& skin = other.project.GetSkinDrawing();
    ASSERT_EQ(skin.GetCount(), f.project.GetSkinDrawing().GetCount());
    // The file says "./blue/back.jpg", but the loaded window must hold the full path of the
    // project's own copy, not a path into the skin's folder.
    EXPECT_EQ(other.services->window.GetViewBackImage(), CString(f.Tour("harbour/back.jpg")));
    EXPECT_EQ(other.services->window.GetTitle(), "Harbour tour – Zürich");
    EXPECT_TRUE(FilesAreEqual(CString(f.Tour("harbour/back.jpg")), f.MediaPath("back.jpg")));
    EXPECT_EQ(dynamic_cast<CViewerElement&>(*skin.GetAt(0)).GetMaskImage(), CString(f.Tour("harbour/mask.png")));
    EXPECT_EQ(dynamic_cast<CImageSetElement&>(*skin.GetAt(2)).GetNumber(), 1);
    // The three button sets at 5, 6 and 7 all get number 1, so numbering does not run on from one
    // of them to the next, nor from the image set at 2.
    for (int i = 5; i < 8; ++i)
        EXPECT_EQ(dynamic_cast<CButtonSetElement&>(*skin.GetAt(i)).GetNumber(), 1) << i;
    EXPECT_EQ(other.services->flags, (CSkinElementFlags{true, true, true, true, true, true, true, true}));
    // The comparison is exact: the selection is cleared before the flags are set, and no other
    // recorded call takes place.
    EXPECT_EQ(other.services->calls, (std::vector<std::string>{"ClearSkinSelection", "SetSkinElementFlags"}));

    // Loading it again reuses the copies.
    LoadSkinFile(CString(Skin("blue.sk")), other.services->window, project, other.project.GetSkinDrawing(),
                 *other.services);
    // One fewer than in the skin's folder: the same thirteen images without the preview. Second
    // copies under new names would raise the count.
    EXPECT_EQ(FilesIn(f.Tour("harbour")).size(), 13u);
    EXPECT_EQ(dynamic_cast<CImageSetElement&>(*skin.GetAt(2)).GetNumber(), 1);
}

TEST_F(SkinFileTest, ASkinThatFailsToReadLeavesTheSkinAsItWas)
{
    SaveSkinFile(CString(Skin("blue.sk")), f.services->window, f.project.GetSkinDrawing());
    std::string xml = ReadWholeFile(Skin("blue.sk"));
    size_t label = xml.find("<LabelSet>");
    // Cuts one whole element, tags included; 12 is the length of "</TextAlign>". Both searches
    // start at the label set, so a TextAlign of an earlier element is left alone.
    xml.erase(xml.find("<TextAlign>", label), xml.find("</TextAlign>", label) + 12 - xml.find("<TextAlign>", label));
    f.folder.Write("skins/broken.sk", xml);

    ReopenedProject other(f.folder);
    // A title of its own makes any change to the window visible after the failed load.
    other.services->window.SetTitle("Mine");
    EXPECT_THROW(LoadSkinFile(CString(Skin("broken.sk")), other.services->window, CString(f.Tour("harbour.vtp")),
                              other.project.GetSkinDrawing(), *other.services),
                 CXmlException);
    // The file's window and the entries ahead of the broken label leave no trace either: reading
    // must succeed as a whole before the project is touched.
    EXPECT_EQ(other.services->window.GetTitle(), "Mine");
    EXPECT_EQ(other.project.GetSkinDrawing().GetCount(), 0);
    EXPECT_TRUE(other.services->calls.empty());
}

// An entry that holds several kinds makes each of them and keeps the one made
// last (the reader makes agent info before viewers); only that one's
// single-instance flag is set.
TEST_F(SkinFileTest, AnEntryOfTwoKindsKeepsTheOneMadeLast)
{
    SaveSkinFile(CString(Skin("blue.sk")), f.services->window, f.project.GetSkinDrawing());
    std::string xml = ReadWholeFile(Skin("blue.sk"));
    const size_t agentStart = xml.find("<AgentInfo>");
    const size_t agentEnd = xml.find("</AgentInfo>") + std::string("</AgentInfo>").size();
    // With no agent info in the text, agentStart would be npos and the substr below would throw
    // std::out_of_range.
    ASSERT_NE(agentStart, std::string::npos);
    const std::string agent = xml.substr(agentStart, agentEnd - agentStart);
    xml.erase(agentStart, agent.size());
    // The position is looked up after the erase, which may have shifted the text. Inserting right
    // before the viewer's tag puts both kinds into the same entry.
    xml.insert(xml.find("<Viewer>"), agent);
    f.folder.Write("skins/two.sk", xml);

    ReopenedProject other(f.folder);
    LoadSkinFile(CString(Skin("two.sk")), other.services->window, CString(f.Tour("harbour.vtp")),
                 other.project.GetSkinDrawing(), *other.services);
    CDrawing& skin = other.project.GetSkinDrawing();
    // The emptied entry adds nothing.
    ASSERT_EQ(skin.GetCount(), f.project.GetSkinDrawing().GetCount() - 1);
    EXPECT_NE(dynamic_cast<CViewerElement*>(skin.GetAt(0)), nullptr);
    CSkinElementFlags expected{true, true, true, true, true, true, true, true};
    // The agent info was read but dropped in favour of the viewer, so its flag stays false while
    // the other seven are set.
    expected.agentInfo = false;
    EXPECT_EQ(other.services->flags, expected);
}
