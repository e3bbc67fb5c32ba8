/*
 * Checks which command map answers a command, and how update handlers set the state of menu items
 * and tool buttons. The fixture shows a frame with a client window and fills the maps of client,
 * frame and application with overlapping ids. Handlers append a line to a shared log, so its
 * content and order prove the route taken. The tests send events through the wx objects, or call
 * RouteCommand, and compare the log. The application object is not owned by the fixture, so its
 * map is cleared before and after each test.
 */
#include "TestResources.h"
#include "tests/support/GuiTestHelpers.h"

#include "ui/Dialog.h"
#include "ui/FrameWnd.h"
#include "ui/ImageList.h"
#include "ui/Menu.h"
#include "ui/ToolBar.h"
#include "ui/WinApp.h"
#include "ui/WxId.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <string>
#include <vector>

namespace {

CMenuItemTemplate Item(int id, const char* text)
{
    CMenuItemTemplate item;
    item.commandId = id;
    item.text = text;
    return item;
}

// A popup gets no command id of its own; the tests reach it by its position, as in GetSubMenu(1).
CMenuItemTemplate Popup(const char* text, std::vector<CMenuItemTemplate> items)
{
    CMenuItemTemplate popup;
    popup.text = text;
    popup.subItems = std::move(items);
    return popup;
}

CMenuTemplate MainMenu()
{
    // The fixture gives handlers to 32811 to 32813 and 2048, while 32820 and 32821 get theirs
    // inside tests. 32818 and 32830 are left without one on purpose.
    CMenuItemTemplate separator;
    separator.separator = true;
    CMenuTemplate menu;
    menu.id = 128;
    menu.items = {
        Popup("&File", {Item(32811, "&Open...\tCtrl+O"), Item(32812, "&Save"), Item(32813, "Save &As..."), separator,
                        Item(32818, "E&xit")}),
        Popup("&View", {Item(32820, "&Skin"), Item(32821, "Scene &view"), Item(32830, "&About"),
                        Popup("&Language", {Item(2048, "English")})}),
    };
    return menu;
}

// The frame with a client window; every handler writes who took the command.
class CommandRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = CWinApp::Current();
        ASSERT_NE(app, nullptr);
        // Handlers here capture a fixture by pointer, so one left from an earlier test would write
        // into a dead log.
        app->Commands().Clear();
        const CMenuTemplate menu = MainMenu();
        ASSERT_TRUE(frame.Create("Routing", &menu, CRect(0, 0, 600, 400)));
        ASSERT_TRUE(client.CreateChild(&frame, CRect(0, 0, 600, 300), AFX_IDW_PANE_FIRST));
        frame.SetClientWindow(&client);
        frame.ShowWindow(SW_SHOW);

        // 32811 is in three maps, 32812 in two and 32813 in one, so each id stops at a different
        // level: client, frame, application.
        client.Commands().On(32811, [this] { log.push_back("client 32811"); });
        frame.Commands().On(32811, [this] { log.push_back("frame 32811"); });
        frame.Commands().On(32812, [this] { log.push_back("frame 32812"); });
        // A range handler gets the id passed in, because one function serves every id of the
        // range.
        frame.Commands().OnRange(2048, 3048, [this](int id) { log.push_back("frame language " + std::to_string(id)); });
        app->Commands().On(32811, [this] { log.push_back("app 32811"); });
        app->Commands().On(32812, [this] { log.push_back("app 32812"); });
        app->Commands().On(32813, [this] { log.push_back("app 32813"); });
    }
    void TearDown() override { app->Commands().Clear(); }

    // Chooses a menu item as the toolkit does when the user picks it.
    void ChooseMenuItem(int id)
    {
        // ProcessCommand looks the id up in the frame's menu bar and returns false if it is not
        // there, so only ids from MainMenu work here. A failed ASSERT leaves this helper only; the
        // caller's log comparison still runs.
        auto* window = dynamic_cast<wxFrame*>(frame.GetWx());
        ASSERT_TRUE(window->ProcessCommand(ToWxId(id)));
    }

    // Members die in reverse order, so the resources declared first are still there while the
    // windows below are taken down.
    CTestResources resources;
    CWinApp* app = nullptr;
    CFrameWnd frame;
    CWnd client;
    std::vector<std::string> log;
};

} // namespace

TEST_F(CommandRouting, MenuCommandsReachTheFirstHandlerOnThePath)
{
    ChooseMenuItem(32811);
    ChooseMenuItem(32812);
    ChooseMenuItem(32813);
    // 2050 - 2 is 2048, the low end of the frame's range 2048 to 3048, which shows that the first
    // id is included.
    ChooseMenuItem(2050 - 2);
    EXPECT_EQ(log, (std::vector<std::string>{"client 32811", "frame 32812", "app 32813", "frame language 2048"}));
    log.clear();
    EXPECT_FALSE(frame.RouteCommand(32818)) << "nobody takes Exit in this test";
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandRouting, PopupMenuCommandsGoToTheWindowThatOpenedIt)
{
    // The page has no controls from its template. The canvas is put into it by hand, so the
    // parents run canvas, page, client, frame.
    CDialog page(
        CDialogTemplate{.id = 139, .caption = {}, .size = CSize(300, 200), .styles = {"child"}, .controls = {}});
    ASSERT_TRUE(page.Create(&client));
    CWnd canvas;
    ASSERT_TRUE(canvas.CreateChild(&page, CRect(0, 0, 200, 150), 1007));
    canvas.Commands().On(32787, [this] { log.push_back("canvas copy"); });
    page.Commands().On(32787, [this] { log.push_back("page copy"); });
    // Three maps now take 32787, so a single log line proves that the route stops at its first
    // handler.
    app->Commands().On(32787, [this] { log.push_back("app copy"); });

    CMenuTemplate contextMenu;
    // The outer menu only holds one nameless popup, and GetSubMenu(0) below picks it out as the
    // menu to show.
    contextMenu.items = {Popup("", {Item(32786, "&Lock"), Item(32787, "&Copy")})};
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(contextMenu));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    popup->EnableMenuItem(32787, MF_GRAYED);
    EXPECT_EQ(popup->GetMenuState(32787, MF_BYCOMMAND), static_cast<int>(MF_GRAYED));
    popup->EnableMenuItem(32787, MF_ENABLED);
    popup->CheckMenuItem(32786, MF_CHECKED); // a plain item becomes a check item
    EXPECT_EQ(popup->GetMenuState(32786, MF_BYCOMMAND), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(popup->GetMenuItemID(0), 32786);

    // What the toolkit does when an item of the shown pop-up is picked.
    wxMenu* shown = popup->GetWx();
    // A menu outside a menu bar has no frame to send to; wx passes its event to the invoking
    // window. It is reset afterwards so the menu keeps no pointer to the canvas.
    shown->SetInvokingWindow(canvas.GetWx());
    shown->SendEvent(ToWxId(32787));
    shown->SetInvokingWindow(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas copy"}));

    // A dialog's own command map comes before the application's; commands
    // it does not take go on to the application.
    log.clear();
    // The route starts at the page and goes outward, so the canvas inside it is not asked although
    // it handles 32787.
    EXPECT_TRUE(page.RouteCommand(32787));
    EXPECT_TRUE(page.RouteCommand(32813));
    EXPECT_EQ(log, (std::vector<std::string>{"page copy", "app 32813"}));
}

TEST_F(CommandRouting, UpdateHandlersSetMenuItemStatesWhenTheMenuOpens)
{
    // The update handlers capture these by reference, so changing them between two openings
    // changes what the next update sets.
    bool skinPage = true;
    bool hasScenes = false;
    // An empty handler still counts as one. Without it the command would be treated like 32830
    // below, which nobody handles.
    app->Commands().On(32820, [] {});
    app->Commands().OnUpdate(32820, [&](CCmdUI& ui) { ui.SetCheck(skinPage); });
    app->Commands().On(32821, [] {});
    app->Commands().OnUpdate(32821, [&](CCmdUI& ui) {
        ui.Enable(hasScenes);
        ui.SetCheck(!skinPage);
    });
    CMenu* bar = frame.GetMenu();
    wxMenu* view = bar->GetSubMenu(1)->GetWx();
    // One bit is tested at a time because an item can be checked and greyed at once.
    auto checked = [&](int id) { return (bar->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
    auto enabled = [&](int id) { return (bar->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0; };
    auto open = [&] {
        // No menu appears on screen; the open event sent to the frame is what has to run the
        // update handlers.
        wxMenuEvent opened(wxEVT_MENU_OPEN, 0, view);
        opened.SetEventObject(view);
        frame.GetWx()->GetEventHandler()->ProcessEvent(opened);
    };

    open();
    EXPECT_TRUE(checked(32820));
    EXPECT_FALSE(enabled(32821));
    EXPECT_FALSE(checked(32821));
    EXPECT_FALSE(enabled(32830)) << "a command nobody handles is disabled";
    EXPECT_TRUE(enabled(2048)) << "a command with a handler and no update handler is enabled";

    skinPage = false;
    hasScenes = true;
    open();
    EXPECT_FALSE(checked(32820));
    EXPECT_TRUE(enabled(32821));
    EXPECT_TRUE(checked(32821));
}

TEST_F(CommandRouting, UpdateHandlersSetToolbarButtonsAtIdle)
{
    CToolbarTemplate tools;
    tools.id = 128;
    tools.buttonSize = CSize(32, 32);
    // The entry with id 0 is a separator and takes an index of its own, so 32813 is at index 3,
    // not 2.
    tools.buttons = {{32820, "Skin"}, {32821, "Scenes"}, {0, {}}, {32813, "Save as"}};
    resources.toolbars[128] = tools;
    // The button's short help, checked below, equals the part after the line break.
    resources.strings[32821] = "Shows the scene view\nScene view";
    // A picture 96 wide cut into images 32 wide gives the 3 images counted below. Add returns the
    // index of the first, 0 in an empty list.
    resources.pictures["bitmap:242"].bytes = CTestResources::Png(96, 32, 255, 0, 255);

    CImageList normal;
    ASSERT_TRUE(normal.Create(32, 32, 6));
    EXPECT_EQ(normal.Add(CUiBitmap::Load(242), RGB(255, 0, 255)), 0);
    EXPECT_EQ(normal.GetImageCount(), 3);

    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, TBS_TEXT));
    ASSERT_TRUE(bar.LoadToolBar(128));
    // The bar gets a pointer to the list, which is declared before it and so outlives it.
    bar.SetImageLists(&normal, nullptr, nullptr);
    bar.SetButtonStyle(0, TBBS_CHECKBOX);
    bar.SetButtonStyle(1, TBBS_CHECKBOX);
    bar.SetButtonText(1, "Scene view");
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetButtonStyle(2), TBBS_SEPARATOR);
    EXPECT_EQ(bar.CommandToIndex(32813), 3);
    EXPECT_EQ(dynamic_cast<wxFrame*>(frame.GetWx())->GetToolBar(), bar.GetWx());
    auto* toolbar = dynamic_cast<wxToolBar*>(bar.GetWx());
    EXPECT_EQ(toolbar->GetToolShortHelp(ToWxId(32821)), "Scene view");
    EXPECT_EQ(toolbar->FindById(ToWxId(32821))->GetLabel(), "Scene view");

    bool skinPage = true;
    bool hasScenes = false;
    app->Commands().On(32820, [&] { log.push_back("app skin page"); });
    app->Commands().OnUpdate(32820, [&](CCmdUI& ui) { ui.SetCheck(skinPage); });
    app->Commands().On(32821, [] {});
    app->Commands().OnUpdate(32821, [&](CCmdUI& ui) {
        ui.Enable(hasScenes);
        ui.SetCheck(!skinPage);
    });

    // Runs one idle pass by hand, since no event loop turns here. The button states are read only
    // after it.
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(bar.IsButtonChecked(0));
    EXPECT_FALSE(bar.IsButtonEnabled(1));
    EXPECT_TRUE(bar.IsButtonEnabled(3)) << "the application takes 32813";

    skinPage = false;
    hasScenes = true;
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(bar.IsButtonChecked(0));
    EXPECT_TRUE(bar.IsButtonEnabled(1));
    EXPECT_TRUE(bar.IsButtonChecked(1));

    // A click is a command along the frame's route.
    wxCommandEvent click(wxEVT_TOOL, ToWxId(32820));
    // Neither client nor frame has a handler for 32820, so the click has to travel up to the
    // application's map.
    click.SetEventObject(toolbar);
    toolbar->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(log, (std::vector<std::string>{"app skin page"}));
}
