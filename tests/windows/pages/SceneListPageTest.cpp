#include "tests/support/ScratchFolder.h"
#include "tests/windows/pages/ScenePageTestSupport.h"

#include "tourobjects/PathFrame.h"
#include "tourobjects/SceneFrames.h"
#include "tourproject/TourProject.h"
#include "ui/Button.h"
#include "windows/pages/SceneListPage.h"
#include "windows/pages/SceneListPageIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// The host dialog stands for the main window.
class CHostAsMainWindow : public CDocumentContextDouble::CMainWindow {
public:
    CWnd* GetMainWindow() override { return window; }
    CWnd* window = nullptr;
};

// Records, with each box, whether the main window took input meanwhile.
class CBoxesSeeingTheMainWindow : public CScriptedMessageBoxPresenter {
public:
    int Show(CWnd* owner, const CString& text, const CString& caption, unsigned type) override
    {
        mainWindowEnabled.push_back(main && main->IsWindowEnabled());
        return CScriptedMessageBoxPresenter::Show(owner, text, caption, type);
    }
    CWnd* main = nullptr;
    std::vector<bool> mainWindowEnabled;
};

// The scene list page in a host dialog, over a document of its own, with
// the other pages recorded and boxes answered from a script.
class SceneListPage : public ::testing::Test {
protected:
    SceneListPage()
    {
        page.SetScenePages(&pages);
        mainWindow.window = &host.Window();
        boxes.main = &host.Window();
    }

    CListCtrl& List() { return *page.GetControl<CListCtrl>(IDC_SCENE_ROWS); }
    CTourProject& Project() { return document.project; }
    // The file names of the scene array, in order.
    std::vector<std::string> Scenes()
    {
        std::vector<std::string> names;
        for (int i = 0; i < Project().GetSceneCount(); ++i) {
            const CString& path = Project().GetSceneAt(i)->imagePath;
            names.push_back(path.Mid(path.ReverseFind('/') + 1).str());
        }
        return names;
    }
    // The first column of every row: the file name.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < List().GetItemCount(); ++i) {
            rows.push_back(List().GetItemText(i, 0).str());
        }
        return rows;
    }
    bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    // Add, the menu item by its mnemonic, the picture's path typed into the
    // file dialog and Enter: all real input.
    void Import(char mnemonic, const CString& picture)
    {
        CAfter chooseItem(400, [mnemonic] {
            wxUIActionSimulator input;
            input.Char(mnemonic);
        });
        CTypeIntoFileDialog typePath(picture.str());
        ClickControl(page, IDC_ADD_SCENES);
        EXPECT_TRUE(guitest::PumpUntil([&] { return typePath.Finished(); }, 15000))
            << "no file dialog for " << picture.str();
        EXPECT_TRUE(chooseItem.Done());
        guitest::Pump(200);
    }

    CEnglishLibrary library;
    CDocumentContextDouble document;
    CScenePageServicesDouble pages{document.project.GetKeyframeDrawing()};
    CBoxesSeeingTheMainWindow boxes;
    CScopedMessageBoxPresenter boxScope{boxes};
    CHostAsMainWindow mainWindow;
    CDocumentContext context{document.project, mainWindow,       document.folders,
                             document.checks,  document.visitor, document.files};
    CSceneListPage page{context};
    CPageHost host{page};
};

} // namespace

TEST_F(SceneListPage, ImportMoveAndDeleteThroughMenuFileDialogAndButtons)
{
    EXPECT_FALSE(Enabled(IDC_DELETE_SCENES));
    EXPECT_FALSE(Enabled(IDC_SPHERICAL));

    // One picture per projection, through menu 162 and the file dialog.
    Import('S', kSphere);
    Import('C', kCylinder);
    Import('F', kFlat);
    ASSERT_EQ(Scenes(), (std::vector<std::string>{"hilltop-sphere.jpg", "harbour-cylinder.jpg", "old-town-flat.jpg"}));
    EXPECT_EQ(Rows(), Scenes());
    EXPECT_EQ(Project().GetSceneAt(0)->imageType, EProjectionKind::Sphere);
    const CSceneRecord* cylinder = Project().GetSceneAt(1);
    EXPECT_EQ(cylinder->imageType, EProjectionKind::Cylinder);
    EXPECT_EQ(cylinder->maxTilt, 38); // atan(600 pi / 2400)
    const CSceneRecord* flat = Project().GetSceneAt(2);
    EXPECT_EQ(flat->imageType, EProjectionKind::Flat);
    EXPECT_EQ(flat->initialPan, 600);
    EXPECT_EQ(flat->maxTilt, 800);
    EXPECT_EQ(List().GetItemText(1, 1), "Cylindrical");
    EXPECT_EQ(List().GetItemText(2, 2), "old-town-flat");
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"stale", "node " + kSphere.str(), "stale",
                                                     "node " + kCylinder.str(), "stale", "node " + kFlat.str()}));
    EXPECT_TRUE(boxes.Boxes().empty());
    // The last scene added is selected and its details shown.
    EXPECT_EQ(page.GetSelectedRows(), std::vector<int>{2});
    EXPECT_EQ(page.GetCurrentSceneName(), kFlat);
    EXPECT_EQ(page.GetDlgItemText(IDC_IMAGE_SIZE), "1200*800");
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_FLAT));
    EXPECT_TRUE(Enabled(IDC_MOVE_SCENES_UP));

    // The same picture again adds nothing.
    Import('S', kSphere);
    EXPECT_EQ(Project().GetSceneCount(), 3);
    EXPECT_TRUE(host.Window().IsWindowEnabled());

    // Up with the flat scene selected, Down with the sphere.
    ClickControl(page, IDC_MOVE_SCENES_UP);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"hilltop-sphere.jpg", "old-town-flat.jpg", "harbour-cylinder.jpg"}));
    EXPECT_EQ(page.GetSelectedRows(), std::vector<int>{1});
    ClickRow(List(), 0);
    ClickControl(page, IDC_MOVE_SCENES_DOWN);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"old-town-flat.jpg", "hilltop-sphere.jpg", "harbour-cylinder.jpg"}));
    EXPECT_EQ(Scenes(), Rows());
    EXPECT_EQ(page.GetCurrentSceneName(), kSphere);
    EXPECT_EQ(page.GetDlgItemText(IDC_IMAGE_SIZE), "2048*1024");
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_SPHERICAL));

    // A tour path shows the sphere: its deletion is asked first; No keeps it.
    auto frame = std::make_unique<CPathFrame>(0, 20, 10, 20);
    frame->SetFileName(kSphere);
    Project().GetKeyframeDrawing().Add(std::move(frame));
    pages.calls.clear();
    boxes.QueueAnswer(IDNO);
    ClickControl(page, IDC_DELETE_SCENES);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Delete Scenes");
    EXPECT_EQ(Project().GetSceneCount(), 3);
    EXPECT_TRUE(pages.calls.empty());

    boxes.QueueAnswer(IDYES);
    ClickControl(page, IDC_DELETE_SCENES);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"old-town-flat.jpg", "harbour-cylinder.jpg"}));
    EXPECT_EQ(Scenes(), Rows());
    EXPECT_FALSE(IsSceneUsed(Project().GetKeyframeDrawing(), kSphere));
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"release " + kSphere.str(), "frames " + kSphere.str(), "stale"}));
    // The row after the deleted one is selected, and only it.
    EXPECT_EQ(page.GetSelectedRows(), std::vector<int>{1});
    EXPECT_EQ(page.GetDlgItemText(IDC_IMAGE_SIZE), "2400*600");

    // The selected cylinder made flat: the flat view of its 2400 x 600
    // picture, and the row says so.
    ClickControl(page, IDC_FLAT);
    const CSceneRecord* made = Project().GetSceneAt(1);
    EXPECT_EQ(made->imageType, EProjectionKind::Flat);
    EXPECT_EQ(made->initialPan, 1200);
    EXPECT_EQ(made->maxTilt, 600);
    EXPECT_EQ(List().GetItemText(1, 1), "Flat");
    EXPECT_EQ(page.GetSelectedRows(), std::vector<int>{1});
    EXPECT_EQ(pages.calls.back(), "stale");

    // The page for review: rows, preview, details, projection.
    host.SaveScreenshot("scene-list-page.png");
}

// The main window takes no input while the pictures are added, and takes it
// again after the last one, also when a picture was refused.
TEST_F(SceneListPage, AnImportDisablesTheMainWindowUntilItsEnd)
{
    ScratchFolder folder;
    const std::string broken = folder.Write("broken.jpg", "no picture in here");
    Import('C', CString(broken));
    EXPECT_EQ(Project().GetSceneCount(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Picture Error");
    EXPECT_EQ(boxes.mainWindowEnabled, std::vector<bool>{false});
    EXPECT_TRUE(host.Window().IsWindowEnabled());
    EXPECT_FALSE(Enabled(IDC_DELETE_SCENES));
    host.SaveScreenshot("scene-list-page-refused.png");
}
