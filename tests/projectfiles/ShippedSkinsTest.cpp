/*
 * Loads the shipped skins through LoadSkinFile and checks that they are complete, survive saving
 * unchanged, match their preview pictures and together use the whole range of elements. A
 * LoadedSkin holds one loaded skin with its project and services, and its Outline turns window and
 * elements into lines of text by sending a CKindRecorder through them. The recorder's `last`
 * serves the line being built, while its sets gather kinds over as many skins as it is passed to.
 */
#include "base/AtomicFileWriter.h"
#include "codecs/JpegCodec.h"
#include "projectfiles/SkinFile.h"
#include "res/ResourceLibrary.h"
#include "skin/ButtonSetElement.h"
#include "surface/DefaultVisitor.h"
#include "tests/projectfiles/ProjectTestServices.h"
#include "tests/support/ScratchFolder.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The skins shipped in the program's skin folder (runtime/skin/, made by
// tools/make-skins.sh), as the new-project wizard offers them after the blank
// skin and as the skin page loads them.

namespace fs = std::filesystem;

namespace {

const fs::path kSkins = fs::path(QM_RUNTIME_DIR) / "skin";
const char* const kShipped[] = {"harbour", "meadow", "night"};

// The kind of each element, by the element visitor, and the button kinds.
class CKindRecorder : public CDefaultVisitor {
public:
    bool VisitViewer(CViewerElement&) override { return Add("viewer"); }
    bool VisitThumbnail(CThumbnailElement&) override { return Add("thumbnail"); }
    bool VisitTextLinkSet(CTextLinkSetElement&) override { return Add("text link set"); }
    bool VisitStatusbar(CStatusbarElement&) override { return Add("status bar"); }
    bool VisitSceneDescription(CSceneDescriptionElement&) override { return Add("scene description"); }
    bool VisitMap(CMapElement&) override { return Add("map"); }
    bool VisitListbox(CListboxElement&) override { return Add("list box"); }
    bool VisitLabelSet(CLabelSetElement&) override { return Add("label set"); }
    bool VisitImageSet(CImageSetElement&) override { return Add("image set"); }
    bool VisitCombobox(CComboboxElement&) override { return Add("combo box"); }
    bool VisitWindow(CWindowElement&) override { return Add("window"); }
    bool VisitAgentInfo(CAgentInfoElement&) override { return Add("agent info"); }
    bool VisitButtonSet(CButtonSetElement& button) override
    {
        // The kind number is gathered in addition to "button set", because one element class
        // covers all the button kinds.
        buttonKinds.insert(button.GetKind());
        return Add("button set");
    }

    std::string last;
    std::set<std::string> kinds;
    std::set<int> buttonKinds;

private:
    // Overwrites `last` but only adds to `kinds`, so Outline can name the element just visited
    // while the set keeps growing.
    bool Add(const char* kind)
    {
        last = kind;
        kinds.insert(kind);
        return true;
    }
};

// A fresh skin page and project into which a skin file is loaded.
struct LoadedSkin {
    // `app` names a folder in the scratch folder where the services put their key and settings. It
    // must differ between two skins loaded in one test, since copying the key to a place that
    // already has one throws.
    LoadedSkin(const ScratchFolder& scratch, const std::string& app, const fs::path& skinFile)
        : services(scratch / app, project.GetSkinDrawing())
    {
        const CString projectPath(scratch / (app + "/tour.vtp"));
        notices =
            LoadSkinFile(CString(skinFile.string()), services.window, projectPath, project.GetSkinDrawing(), services);
    }

    // Each element's kind, name and bounds, the window first.
    std::vector<std::string> Outline(CKindRecorder& kinds)
    {
        std::vector<std::string> outline;
        // Accept has to come before the line is put together, as it is what sets kinds.last. The
        // window is handled apart from the loop because it is a member of the services and not
        // taken from the drawing.
        services.window.Accept(kinds);
        outline.push_back(kinds.last + " " + std::to_string(services.window.GetWidth()) + "x" +
                          std::to_string(services.window.GetHeight()) + " " + services.window.GetTitle().str());
        const CDrawing& drawing = project.GetSkinDrawing();
        for (int i = 0; i < drawing.GetCount(); ++i) {
            CDrawObject& element = *drawing.GetAt(i);
            element.Accept(kinds);
            // A map named Plan at 10,20 that is 100 wide and 80 high gives "map Plan 10,20
            // 100x80", so a change of kind, name, place, size or order shows up when two outlines
            // are compared.
            outline.push_back(kinds.last + " " + element.GetName().str() + " " + std::to_string(element.GetX()) + "," +
                              std::to_string(element.GetY()) + " " + std::to_string(element.GetWidth()) + "x" +
                              std::to_string(element.GetHeight()));
        }
        return outline;
    }

    // Has to stay ahead of `services`: members are built in the order of declaration, and the
    // constructor of the services is handed this project's skin drawing.
    CTourProject project;
    CProjectTestServices services;
    CFileNotices notices;
};

class ShippedSkinsTest : public ::testing::Test {
protected:
    void SetUp() override { SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang")); }
    void TearDown() override { SetResourceModule(nullptr); }

    ScratchFolder scratch;
};

} // namespace

TEST_F(ShippedSkinsTest, TheSkinFolderHoldsTheThreeSkinsEachWithItsImageFolder)
{
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(kSkins))
        entries.insert(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    // Comparing whole sets makes a surplus file fail as well as a missing one. A folder is marked
    // by its slash, so a plain file named "harbour" would not pass for it.
    EXPECT_EQ(entries, (std::set<std::string>{"harbour.sk", "harbour/", "meadow.sk", "meadow/", "night.sk", "night/"}));
}

TEST_F(ShippedSkinsTest, EachReadsSavesAndReadsAgainToTheSameElements)
{
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        const fs::path shipped = kSkins / (std::string(name) + ".sk");
        // The prefix keeps the application folder of this skin apart from the "again-" one used
        // further down in the same round.
        LoadedSkin first(scratch, std::string("first-") + name, shipped);
        EXPECT_TRUE(first.notices.uncopiedImages.empty()) << "a picture the skin names is missing from its folder";

        // Saved under the same name, the file is the shipped one byte for byte.
        scratch.MakeFolder(std::string("saved-") + name);
        // The file gets a folder of its own, so that it can keep the shipped name without touching
        // the shipped skin.
        const fs::path saved = scratch / (std::string("saved-") + name + "/" + name + ".sk");
        const CFileNotices notices =
            SaveSkinFile(CString(saved.string()), first.services.window, first.project.GetSkinDrawing());
        EXPECT_TRUE(notices.IsEmpty());
        EXPECT_EQ(ReadWholeFile(saved.string()), ReadWholeFile(shipped.string()));

        // Read from the saved copy and not from the shipped file, so what is compared next has
        // been through one save.
        LoadedSkin again(scratch, std::string("again-") + name, saved);
        CKindRecorder kinds;
        const std::vector<std::string> outline = first.Outline(kinds);
        // One recorder can serve both outlines, because the lines use only `last` and not the sets
        // that have built up.
        EXPECT_EQ(again.Outline(kinds), outline);
        // The window's line counts too, so 8 means at least seven elements in the drawing. It
        // keeps two nearly empty outlines from passing as equal.
        EXPECT_GE(outline.size(), 8u);
    }
}

TEST_F(ShippedSkinsTest, EachPreviewIsAJpegOfItsWindowsSizeAndTheSizesDiffer)
{
    std::set<std::pair<int, int>> sizes;
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        LoadedSkin skin(scratch, name, kSkins / (std::string(name) + ".sk"));
        const std::string jpeg = ReadWholeFile((kSkins / name / "_PREVIEW.SKP").string());
        auto preview = DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()));
        // Stops at a file that can't be decoded, since the following lines use the decoded
        // picture.
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->Width(), skin.services.window.GetWidth());
        EXPECT_EQ(preview->Height(), skin.services.window.GetHeight());
        sizes.insert({preview->Width(), preview->Height()});
    }
    // A set drops duplicates, so three pairs remain only if no two skins have the same width and
    // height.
    EXPECT_EQ(sizes.size(), 3u);
}

TEST_F(ShippedSkinsTest, TogetherTheyHoldEveryKindOfElementAndEveryButtonKind)
{
    CKindRecorder kinds;
    for (const char* name : kShipped) {
        LoadedSkin skin(scratch, name, kSkins / (std::string(name) + ".sk"));
        // The returned lines are not needed here. The call is made for its effect on the recorder,
        // which is shared by the three skins so that the kinds add up.
        skin.Outline(kinds);
    }
    EXPECT_EQ(kinds.kinds, (std::set<std::string>{"window", "viewer", "map", "image set", "list box", "combo box",
                                                  "thumbnail", "agent info", "text link set", "scene description",
                                                  "status bar", "label set", "button set"}));
    // Built as the full range 1 to 17, so the comparison fails for a button kind that no skin uses
    // and also for a number outside the range.
    std::set<int> all;
    for (int kind = 1; kind <= 17; ++kind)
        all.insert(kind);
    EXPECT_EQ(kinds.buttonKinds, all);
}
