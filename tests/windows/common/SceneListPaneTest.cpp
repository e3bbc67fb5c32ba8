#include "tests/support/DocumentContextDouble.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "ui/Dialog.h"
#include "ui/ListCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/common/PaneResourceIds.h"
#include "windows/common/PlaceOverControl.h"
#include "windows/common/SceneListPane.h"
#include "windows/common/SceneListPaneOwner.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

using namespace panetest;

namespace {

// The page that holds the pane, recording what it was told.
class COwnerDouble : public CSceneListPaneOwner {
public:
    void LeaveScene() override { calls.push_back("leave"); }
    void ShowScene(const CString& imagePath) override { calls.push_back("show " + imagePath.str()); }
    std::vector<std::string> calls;
};

// A scene list pane in a host dialog, over a project of the test's scenes.
class SceneListPane : public ::testing::Test {
protected:
    SceneListPane() : host(HostTemplate(CSize(220, 450), {CRect(10, 10, 210, 440)}))
    {
        EXPECT_TRUE(host.Create(nullptr));
        EXPECT_TRUE(pane.Create(&host));
        EXPECT_TRUE(PlaceOverControl(pane, host, 1100));
        host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return pane.GetWx()->IsShownOnScreen(); });
        guitest::Pump(100);
    }
    ~SceneListPane() override { host.DestroyWindow(); }

    CSceneRecord* Add(int kind, const std::string& path, const char* name = "Hall")
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imageType = FromFileValue<EProjectionKind>(kind);
        scene->imagePath = path;
        scene->sceneName = name;
        return document.project.AddScene(std::move(scene));
    }
    // What the scene list page does after changing the scenes.
    void ScenesChanged() { pane.EnableSelectionNotify(); }

    CListCtrl& List() { return *pane.GetControl<CListCtrl>(IDC_SCENE_LIST); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < List().GetItemCount(); ++i)
            rows.push_back(List().GetItemText(i, 0).str());
        return rows;
    }
    // A real click on a row or a control of the pane.
    void ClickRow(int index)
    {
        auto* list = dynamic_cast<wxListCtrl*>(List().GetWx());
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(index, rect));
        ClickAt(list->ClientToScreen(rect.GetPosition() + wxPoint(30, rect.height / 2)));
    }
    void ClickControl(int id)
    {
        wxWindow* control = pane.GetDlgItem(id)->GetWx();
        ClickAt(control->ClientToScreen(wxPoint(control->GetSize().x / 2, control->GetSize().y / 2)));
    }

    CEnglishLibrary library;
    CDocumentContextDouble document;
    COwnerDouble owner;
    CDialog host;
    CSceneListPane pane{nullptr, document.context, owner};
};

} // namespace

TEST_F(SceneListPane, SortButtonsSortByKindKeepingTiesAndByCharacterCode)
{
    Add(2, "/tours/b-first-flat.jpg");
    Add(0, "/tours/a-sphere.jpg");
    Add(2, "/tours/B-second-flat.jpg");
    Add(1, "/tours/c-cylinder.jpg");
    ScenesChanged();
    pane.SyncWithProject();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"/tours/b-first-flat.jpg", "/tours/a-sphere.jpg",
                                                "/tours/B-second-flat.jpg", "/tours/c-cylinder.jpg"}));
    owner.calls.clear();

    ClickControl(IDC_SORT_BY_KIND);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"/tours/a-sphere.jpg", "/tours/c-cylinder.jpg",
                                                "/tours/b-first-flat.jpg", "/tours/B-second-flat.jpg"}));
    EXPECT_EQ(pane.GetSelectedIndex(), 0);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"leave", "show /tours/a-sphere.jpg"}));

    owner.calls.clear();
    ClickControl(IDC_SORT_BY_PATH);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"/tours/B-second-flat.jpg", "/tours/a-sphere.jpg",
                                                "/tours/b-first-flat.jpg", "/tours/c-cylinder.jpg"}));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"leave", "show /tours/B-second-flat.jpg"}));

    // The pane as a page shows it: caption, sort buttons, icons by kind.
    guitest::Pump(200);
    const wxImage shot = guitest::Screenshot(host.GetWx());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("common-scene-list-pane.png", wxBITMAP_TYPE_PNG));
    const wxPoint caption =
        pane.GetDlgItem(IDC_CAPTION)->GetWx()->GetScreenPosition() - host.GetWx()->GetScreenPosition();
    EXPECT_EQ(ColourAt(shot, caption.x + 3, caption.y + 3), CCaptionLabel::kBackColor);
    const CRect captionRect(caption.x, caption.y, caption.x + 200, caption.y + 20);
    EXPECT_GT(CountColour(shot, captionRect, CCaptionLabel::kTextColor), 20); // "Scenes" in white
}

TEST_F(SceneListPane, ClickingARowShowsItsSceneByImagePath)
{
    // Two scenes of one name: the row, not the name, decides.
    Add(0, "/tours/hall-east.jpg", "Hall");
    Add(0, "/tours/hall-west.jpg", "Hall");
    ScenesChanged();
    pane.SyncWithProject();
    // Out of step while it rebuilt: the owner leaves nothing behind.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"show /tours/hall-east.jpg"}));
    EXPECT_FALSE(pane.IsStale());

    owner.calls.clear();
    ClickRow(1);
    EXPECT_EQ(pane.GetSelectedScene(), "/tours/hall-west.jpg");
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"leave", "show /tours/hall-west.jpg"}));

    // Chosen from elsewhere (the link map) by image path; choosing the row
    // that is selected already tells nobody.
    owner.calls.clear();
    pane.SelectScene("/tours/hall-east.jpg");
    EXPECT_EQ(pane.GetSelectedIndex(), 0);
    pane.SelectScene("/tours/hall-east.jpg");
    pane.SelectScene("Hall");
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"leave", "show /tours/hall-east.jpg"}));

    // Entering the page again chooses the selected row again.
    owner.calls.clear();
    pane.SyncWithProject();
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"leave", "show /tours/hall-east.jpg"}));

    // Enter and Escape leave the embedded pane open.
    wxUIActionSimulator input;
    input.Char(WXK_ESCAPE);
    input.Char(WXK_RETURN);
    guitest::Pump(100);
    EXPECT_TRUE(pane.IsWindowVisible());
}

TEST_F(SceneListPane, AfterScenesChangeTheRowsFollowWithoutTheDeletedRecords)
{
    Add(0, "/tours/c.jpg");
    Add(0, "/tours/a.jpg");
    Add(0, "/tours/b.jpg");
    ScenesChanged();
    pane.SyncWithProject();
    ClickControl(IDC_SORT_BY_PATH);
    ClickRow(1);
    ASSERT_EQ(pane.GetSelectedScene(), "/tours/b.jpg");

    // The scene list page deletes the selected scene and adds two while the
    // page is hidden; the deleted record is gone before the pane follows.
    document.project.RemoveSceneAt(document.project.FindScene("/tours/b.jpg"));
    Add(2, "/tours/e.jpg");
    Add(1, "/tours/d.jpg");
    ScenesChanged();
    owner.calls.clear();
    pane.SyncWithProject();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"/tours/a.jpg", "/tours/c.jpg", "/tours/e.jpg", "/tours/d.jpg"}));
    EXPECT_EQ(pane.GetSelectedIndex(), 0);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"show /tours/a.jpg"}));

    // The project reader empties the pane before it replaces the scenes.
    pane.ClearItems();
    document.project.RemoveAllScenes();
    ScenesChanged();
    owner.calls.clear();
    pane.SyncWithProject();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(pane.GetSelectedIndex(), -1);
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(SceneListPane, WithNoScenesNobodyIsTold)
{
    ScenesChanged();
    pane.SyncWithProject();
    pane.SyncWithProject();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(pane.GetSelectedScene(), "");
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(SceneListPane, TheColumnFollowsTheWidestPathOfEveryPane)
{
    COwnerDouble otherOwner;
    CSceneListPane other(nullptr, document.context, otherOwner);
    ASSERT_TRUE(other.Create(&host));

    Add(0, "/tours/a-rather-long-folder-name/and-a-long-picture-name.jpg");
    ScenesChanged();
    pane.SyncWithProject();
    const int wide = List().GetColumnWidth(0);
    EXPECT_EQ(wide, CSceneListPane::GetColumnWidth());
    EXPECT_GT(wide, 50 + List().GetStringWidth("/tours/a-rather-long-folder-name"));

    // The other pane lists a short path only, in a column as wide.
    document.project.RemoveAllScenes();
    Add(0, "/t.jpg");
    other.EnableSelectionNotify();
    other.SyncWithProject();
    EXPECT_EQ(other.GetControl<CListCtrl>(IDC_SCENE_LIST)->GetColumnWidth(0), wide);
    ScenesChanged();
    pane.SyncWithProject();
    EXPECT_EQ(List().GetColumnWidth(0), wide);
}
