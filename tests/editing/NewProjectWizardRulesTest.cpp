/*
 * Drives the rules behind the new project wizard without its window: creating from a skin, opening
 * an existing project and exiting. The Accept calls and RequestExit return whether the wizard may
 * end and, when it may, leave the outcome in the rules' choice. Message boxes are captured and
 * take their answers in the order queued, so an answer has to be queued before the call that asks.
 */
#include "editing/NewProjectWizardRules.h"

#include "editing/WizardSkinList.h"
#include "tests/editing/EditingTestSupport.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A skin folder with a good skin and one that is not XML, and a project
// folder with one project.
struct WizardFolders {
    WizardFolders()
    {
        folder.Write("skin/good.sk", "<?xml version=\"1.0\"?>\n<Skin/>\n");
        folder.Write("skin/broken.sk", "not a skin");
        project = CString(folder.Write("tours/Tour1.vtp", "<?xml version=\"1.0\"?>\n<VirtualTour/>\n"));
        // The member initializer of skins runs before this body, when neither skin file has been
        // written. The list is therefore built again here; without that it would lack the entries
        // that kBroken and kGood stand for.
        skins = CWizardSkinList(CString(folder / "skin"), "(Blank Skin)");
    }

    ScratchFolder folder;
    CString project;
    // Listed after the files were written.
    CWizardSkinList skins = CWizardSkinList(CString(folder / "skin"), "(Blank Skin)");
};

// Indexes into the skin list: the blank skin takes 0, and broken comes before good although it is
// written second. The first test asserts both before using them.
constexpr int kBroken = 1;
constexpr int kGood = 2;

} // namespace

TEST(NewProjectWizardRules, NewFromSkinEndsOnlyWithAUsableTargetAndSkin)
{
    CEnglishBoxes boxes;
    WizardFolders f;
    ASSERT_EQ(f.skins.GetEntry(kBroken), "broken");
    ASSERT_EQ(f.skins.GetEntry(kGood), "good");
    const CString free(f.folder / "tours/Tour2.vtp");

    CNewProjectWizardRules rules(false);
    // Refused silently: nothing typed, a bare name, a folder that is not there, no entry.
    EXPECT_FALSE(rules.AcceptNewFromSkin(f.skins, 0, "", nullptr));
    EXPECT_FALSE(rules.AcceptNewFromSkin(f.skins, 0, "Tour2.vtp", nullptr));
    EXPECT_FALSE(rules.AcceptNewFromSkin(f.skins, 0, CString(f.folder / "none/Tour2.vtp"), nullptr));
    EXPECT_FALSE(rules.AcceptNewFromSkin(f.skins, -1, free, nullptr));
    EXPECT_TRUE(boxes.presenter.Boxes().empty());
    EXPECT_EQ(rules.GetChoice().way, CNewProjectChoice::EWay::None);

    // A skin that does not load.
    EXPECT_FALSE(rules.AcceptNewFromSkin(f.skins, kBroken, free, nullptr));
    ASSERT_EQ(boxes.presenter.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Text(0), "EM051: " + LoadResString(62764));

    // An existing file is replaced only when the user agrees.
    boxes.presenter.ClearBoxes();
    // The boxes were cleared just above, so the caption check below sees these two questions
    // alone. The same target is tried twice: No refuses it, Yes accepts it.
    boxes.presenter.QueueAnswer(IDNO);
    EXPECT_FALSE(rules.AcceptNewFromSkin(f.skins, kGood, f.project, nullptr));
    boxes.presenter.QueueAnswer(IDYES);
    EXPECT_TRUE(rules.AcceptNewFromSkin(f.skins, kGood, f.project, nullptr));
    EXPECT_EQ(boxes.Captions(), (std::vector<CString>{LoadResString(62960), LoadResString(62960)}));
    EXPECT_EQ(rules.GetChoice().way, CNewProjectChoice::EWay::NewFromSkin);
    EXPECT_EQ(rules.GetChoice().skinPath, f.folder / "skin/good.sk");
    EXPECT_EQ(rules.GetChoice().projectPath, f.project);

    // The blank skin is the first entry and names no skin file.
    EXPECT_TRUE(rules.AcceptNewFromSkin(f.skins, CWizardSkinList::kBlankSkin, free, nullptr));
    // The same rules object held good.sk from the accept before, so this also shows that a new
    // choice leaves no skin path behind from the last one.
    EXPECT_EQ(rules.GetChoice().skinPath, "");
    EXPECT_EQ(rules.GetChoice().projectPath, free);
    EXPECT_FALSE(rules.GetChoice().exitRequested);
}

TEST(NewProjectWizardRules, OpenExistingNeedsAnAbsolutePathThatLoads)
{
    CEnglishBoxes boxes;
    WizardFolders f;
    CNewProjectWizardRules rules(true);
    // A bare name, an absent file, a file that is not XML and an empty path all get the same
    // single error box, where creating from a skin refuses a bad target without a word.
    for (const CString& path : {CString("Tour1.vtp"), CString(f.folder / "tours/None.vtp"),
                                CString(f.folder / "skin/broken.sk"), CString()}) {
        boxes.presenter.ClearBoxes();
        EXPECT_FALSE(rules.AcceptOpenExisting(path, nullptr)) << path;
        ASSERT_EQ(boxes.presenter.Boxes().size(), 1u) << path;
        EXPECT_EQ(boxes.Captions()[0], LoadResString(62772));
        EXPECT_EQ(boxes.Text(0), "EM054: " + LoadResString(62765));
    }
    EXPECT_TRUE(rules.AcceptOpenExisting(f.project, nullptr));
    EXPECT_EQ(rules.GetChoice().way, CNewProjectChoice::EWay::OpenExisting);
    EXPECT_EQ(rules.GetChoice().projectPath, f.project);
    // The file has a Skin root element and the extension .sk, and it still counts as loadable, so
    // neither of them decides the check.
    EXPECT_TRUE(CNewProjectWizardRules::CanLoadProject(CString(f.folder / "skin/good.sk")));
}

TEST(NewProjectWizardRules, ExitAsksFirstAndOnlyTheCommandMayCancel)
{
    CEnglishBoxes boxes;
    CNewProjectWizardRules atStartup(false);
    EXPECT_FALSE(atStartup.CanCancel());
    EXPECT_TRUE(CNewProjectWizardRules(true).CanCancel());

    boxes.presenter.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(atStartup.RequestExit(nullptr));
    EXPECT_FALSE(atStartup.GetChoice().exitRequested);
    boxes.presenter.QueueAnswer(IDOK);
    EXPECT_TRUE(atStartup.RequestExit(nullptr));
    EXPECT_TRUE(atStartup.GetChoice().exitRequested);
    // Exiting leaves the way at None, just as before any choice was made, so a caller has to look
    // at exitRequested to tell the two apart.
    EXPECT_EQ(atStartup.GetChoice().way, CNewProjectChoice::EWay::None);
    ASSERT_EQ(boxes.presenter.Boxes().size(), 2u);
    EXPECT_EQ(boxes.presenter.Boxes()[0].type, mb::OKCANCEL | mb::ICONQUESTION | mb::DEFBUTTON2);
    EXPECT_EQ(boxes.Captions()[0], LoadResString(62700));
    EXPECT_EQ(boxes.Text(0), LoadResString(62701));
}
