/*
 * Builds dialogs from templates and checks the wx windows that result, the wrappers that give
 * access to them and the way a dialog ends. SampleTemplate supplies one large template, used as a
 * child dialog in a host window or as a modal popup. The fixture sets up the pictures and the host
 * first, because creating a dialog needs both. Clicks and keys are events made by hand and sent to
 * a control, from where they climb to the dialog. The last test follows wrappers past the end of
 * their windows.
 */
#include "TestResources.h"
#include "tests/support/GuiTestHelpers.h"

#include "res/ResourceLibrary.h"
#include "ui/BitmapButton.h"
#include "ui/ComboBox.h"
#include "ui/Dialog.h"
#include "ui/Edit.h"
#include "ui/FrameWnd.h"
#include "ui/ListBox.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/ScrollBar.h"
#include "ui/SliderCtrl.h"
#include "ui/Static.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"
#include "ui/WxText.h"

#include <gtest/gtest.h>

#include <wx/anybutton.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>

namespace {

// The rectangle is left, top, right, bottom, so {10, 12, 90, 32} means 80 wide and 20 high.
CControlTemplate Control(int id, EControlKind kind, CRect rect, const char* text = "",
                         std::set<std::string> styles = {}, std::vector<CString> items = {})
{
    CControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.rect = rect;
    c.text = text;
    c.styles = std::move(styles);
    c.items = std::move(items);
    return c;
}

// One control of every kind the pages use, at distinct rectangles.
CDialogTemplate SampleTemplate(const char* style)
{
    CDialogTemplate t;
    t.id = 9001;
    t.caption = "Template test";
    t.size = CSize(420, 340);
    t.styles = {style, "caption"};
    // The ids 1 and 2 are IDOK and IDCANCEL, which ties those buttons to OnOK and OnCancel. The
    // combo box is 200 high here and runs over the controls below it, because that height is for
    // its open list. The "group" style on 1007 starts the radio group that 1008 belongs to.
    t.controls = {
        Control(1001, EControlKind::Static, {10, 12, 90, 32}, "Name:"),
        Control(1002, EControlKind::Edit, {100, 8, 250, 38}, "Quill"),
        Control(1003, EControlKind::Edit, {10, 44, 250, 104}, "line one", {"multiline"}),
        Control(1004, EControlKind::ListBox, {260, 10, 410, 104}, "", {}, {"alpha", "beta"}),
        Control(1005, EControlKind::ComboBox, {10, 112, 170, 312}, "", {}, {"one", "two", "Three"}),
        Control(1006, EControlKind::CheckBox, {180, 112, 300, 136}, "Preview"),
        Control(1007, EControlKind::RadioButton, {10, 144, 90, 168}, "Left", {"group"}),
        Control(1008, EControlKind::RadioButton, {90, 144, 170, 168}, "Right"),
        Control(1009, EControlKind::GroupBox, {180, 140, 410, 200}, "Frame"),
        Control(1010, EControlKind::TrackBar, {190, 160, 400, 190}),
        Control(1011, EControlKind::Progress, {10, 176, 170, 192}),
        Control(1012, EControlKind::ListView, {10, 204, 210, 264}, "", {"multiselect"}),
        Control(1013, EControlKind::Tree, {220, 204, 310, 264}),
        Control(1014, EControlKind::BitmapButton, {320, 204, 344, 228}, "SORTC"),
        Control(1015, EControlKind::ScrollBar, {390, 204, 406, 264}, "", {"vertical"}),
        Control(1016, EControlKind::Tab, {10, 270, 240, 330}),
        Control(1017, EControlKind::Picture, {350, 232, 380, 252}, "", {"border"}),
        Control(1, EControlKind::PushButton, {250, 300, 320, 330}, "OK", {"default"}),
        Control(2, EControlKind::PushButton, {330, 300, 400, 330}, "Cancel"),
    };
    return t;
}

class DialogTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Control 1014 has the text SORTC and finds its pictures under that name plus a suffix,
        // for example "bitmap:SORTCU". They must be registered before a dialog with that button is
        // created.
        for (const char* suffix : {"U", "D", "F", "X"}) {
            resources.pictures[std::string("bitmap:SORTC") + suffix].bytes = CTestResources::Png(24, 24, 40, 90, 140);
        }
        ASSERT_TRUE(frame.Create("Host", nullptr, CRect(0, 0, 460, 400)));
        ASSERT_TRUE(host.CreateChild(&frame, CRect(0, 0, 460, 400), AFX_IDW_PANE_FIRST));
        frame.SetClientWindow(&host);
        frame.ShowWindow(SW_SHOW);
    }

    // Declared first and so destroyed last, after both windows.
    CTestResources resources;
    CFrameWnd frame;
    CWnd host;
};

CRect RectOf(CWnd* wnd)
{
    // wx gives position and size relative to the parent, while CRect holds edges. A control at 10,
    // 12 with size 80 x 20 becomes (10, 12, 90, 32), which can be compared with the template
    // directly.
    const wxRect r = wnd->GetWx()->GetRect();
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

void ClickButton(wxWindow* parent, int id)
{
    // FindWindow searches the children of the parent too, so the dialog's window is enough to find
    // a button by id.
    wxWindow* button = parent->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // A command event climbs from the button through its parents, so the dialog gets it as it
    // would a real click.
    button->GetEventHandler()->ProcessEvent(click);
}

void PressKey(wxWindow* window, int key)
{
    // A char hook event also climbs through the parents, which lets the dialog see Enter and
    // Escape sent to one of its edit fields. The key code is set on the member because the
    // constructor only takes the event type.
    wxKeyEvent press(wxEVT_CHAR_HOOK);
    press.m_keyCode = key;
    press.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(press);
}

} // namespace

TEST_F(DialogTemplate, ChildDialogHasItsControlsAtTheirRectanglesWithTheirTexts)
{
    // The template is kept beside the dialog, as the loop below uses it as the list of expected
    // values.
    const CDialogTemplate t = SampleTemplate("child");
    CDialog dialog(t);
    ASSERT_TRUE(dialog.Create(&host));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.GetClientRect(), CRect(0, 0, 420, 340));
    EXPECT_EQ(dialog.GetParent(), &host);

    for (const CControlTemplate& c : t.controls) {
        CWnd* control = dialog.GetDlgItem(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->GetDlgCtrlID(), c.id);
        const CRect rect = RectOf(control);
        if (c.kind == EControlKind::ComboBox) {
            // A drop list keeps its natural height; the template's is that of its open list.
            EXPECT_EQ(rect.TopLeft(), c.rect.TopLeft()) << c.id;
            EXPECT_EQ(rect.Width(), c.rect.Width()) << c.id;
        } else {
            EXPECT_EQ(rect, c.rect) << c.id;
        }
    }
    EXPECT_EQ(dialog.GetDlgItemText(1001), "Name:");
    EXPECT_EQ(dialog.GetDlgItemText(1002), "Quill");
    EXPECT_EQ(dialog.GetDlgItemText(1003), "line one");
    EXPECT_EQ(dialog.GetDlgItemText(1006), "Preview");
    EXPECT_EQ(dialog.GetDlgItemText(1007), "Left");
    EXPECT_EQ(dialog.GetDlgItemText(1009), "Frame");
    EXPECT_EQ(dialog.GetDlgItemText(1), "OK");

    // Each control is reached by id through its own kind of wrapper.
    ASSERT_NE(dialog.GetControl<CStatic>(1001), nullptr);
    ASSERT_NE(dialog.GetControl<CEdit>(1002), nullptr);
    ASSERT_NE(dialog.GetControl<CListBox>(1004), nullptr);
    ASSERT_NE(dialog.GetControl<CComboBox>(1005), nullptr);
    ASSERT_NE(dialog.GetControl<CButton>(1006), nullptr);
    ASSERT_NE(dialog.GetControl<CSliderCtrl>(1010), nullptr);
    ASSERT_NE(dialog.GetControl<CProgressCtrl>(1011), nullptr);
    ASSERT_NE(dialog.GetControl<CListCtrl>(1012), nullptr);
    ASSERT_NE(dialog.GetControl<CTreeCtrl>(1013), nullptr);
    ASSERT_NE(dialog.GetControl<CBitmapButton>(1014), nullptr);
    ASSERT_NE(dialog.GetControl<CScrollBar>(1015), nullptr);
    ASSERT_NE(dialog.GetControl<CTabCtrl>(1016), nullptr);
    // 1001 exists but is a static, so asking for it as an edit gives null instead of a wrongly
    // typed pointer.
    EXPECT_EQ(dialog.GetControl<CEdit>(1001), nullptr);

    EXPECT_EQ(dialog.GetControl<CListBox>(1004)->GetCount(), 2);
    EXPECT_EQ(dialog.GetControl<CListBox>(1004)->GetText(1), "beta");
    CComboBox* combo = dialog.GetControl<CComboBox>(1005);
    EXPECT_EQ(combo->GetCount(), 3);
    // -1 starts the search at the first item. "two" begins with t but not with "th", so the match
    // is "Three" at index 2.
    EXPECT_EQ(combo->SelectString(-1, "th"), 2); // prefix, without case
    EXPECT_EQ(combo->GetWindowText(), "Three");
    // A search without a match returns -1 and leaves the selection where it was, at index 2.
    EXPECT_EQ(combo->SelectString(-1, "four"), -1);
    EXPECT_EQ(combo->GetCurSel(), 2);
    // The search starts after index 0: "two" and "Three" do not begin with o, so it comes round to
    // "one" at 0.
    EXPECT_EQ(combo->FindString(0, "o"), 0); // wraps round past the start
    // The bitmap button loaded its four pictures from its text.
    auto* bitmapButton = dynamic_cast<wxAnyButton*>(dialog.GetDlgItem(1014)->GetWx());
    EXPECT_TRUE(bitmapButton->GetBitmapLabel().IsOk());
    EXPECT_TRUE(bitmapButton->GetBitmapDisabled().IsOk());

    dialog.GetControl<CProgressCtrl>(1011)->SetPos(60);
    dialog.GetControl<CSliderCtrl>(1010)->SetRange(1, 100);
    dialog.GetControl<CSliderCtrl>(1010)->SetPos(40);
    // The arguments are the first and last id of the group and the one to check; the others in
    // between are unchecked.
    dialog.CheckRadioButton(1007, 1008, 1008);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1008), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1007), BST_UNCHECKED);
    CListCtrl* list = dialog.GetControl<CListCtrl>(1012);
    list->InsertColumn(0, "", LVCFMT_LEFT, 150);
    list->InsertItem(0, "north.jpg");
    list->InsertItem(1, "south.jpg");
    // InsertItem returns the handle of the new tree item, which SelectItem takes.
    dialog.GetControl<CTreeCtrl>(1013)->SelectItem(dialog.GetControl<CTreeCtrl>(1013)->InsertItem("Local folder"));
    dialog.GetControl<CTabCtrl>(1016)->InsertItem(0, "Open");
    dialog.GetControl<CTabCtrl>(1016)->InsertItem(1, "New");
    EXPECT_EQ(dialog.GetControl<CTreeCtrl>(1013)->GetCount(), 1);
    EXPECT_EQ(dialog.GetControl<CTabCtrl>(1016)->GetItemCount(), 2);

    // A picture of the dialog for review, beside the test in the build folder.
    guitest::Pump(300);
    const wxImage shot = guitest::Screenshot(frame.GetWx());
    ASSERT_TRUE(shot.IsOk());
    // The name has no folder, so the file lands in the current working directory. wx can write it
    // only if its PNG handler is registered.
    EXPECT_TRUE(shot.SaveFile("ui-template-dialog.png", wxBITMAP_TYPE_PNG));
}

TEST_F(DialogTemplate, ControlsNotifyTheDialogsCommandMap)
{
    CDialog dialog(SampleTemplate("child"));
    ASSERT_TRUE(dialog.Create(&host));
    dialog.ShowWindow(SW_SHOW);
    int okClicks = 0;
    int comboChanges = 0;
    std::vector<CNotifyInfo> listChanges;
    // Set before the click so that the map is asked first. If OnOK ran instead, the count would
    // stay 0.
    dialog.Commands().On(IDOK, [&] { ++okClicks; });
    dialog.Commands().On(1005, CBN_SELCHANGE, [&] { ++comboChanges; });
    // The notifications are copied into the vector, so they can be searched after the calls that
    // raised them have returned.
    dialog.Commands().OnNotify(1012, LVN_ITEMCHANGED, [&](const CNotifyInfo& info) { listChanges.push_back(info); });

    ClickButton(dialog.GetWx(), IDOK);
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(dialog.IsWindowVisible()) << "the map's handler takes IDOK before OnOK";

    wxWindow* combo = dialog.GetDlgItem(1005)->GetWx();
    // A choice event from the combo has to arrive in the map as CBN_SELCHANGE for id 1005.
    wxCommandEvent choice(wxEVT_CHOICE, 1005);
    choice.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(comboChanges, 1);

    CListCtrl* list = dialog.GetControl<CListCtrl>(1012);
    list->InsertColumn(0, "", LVCFMT_LEFT, 150);
    list->InsertItem(0, "a.jpg");
    list->InsertItem(1, "b.jpg");
    // The first set of flags is the new state and the second is the mask of bits to change, so
    // both bits are switched on.
    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // -1 asks from before the first row, so row 0 would be found too if it were selected.
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_FALSE(listChanges.empty());
    bool selected = false;
    // Inserting, focusing and selecting may each send a notification, so the test looks for one
    // that selects row 1 and does not count them.
    for (const CNotifyInfo& info : listChanges) {
        if (info.item == 1 && (info.newState & LVIS_SELECTED))
            selected = true;
    }
    EXPECT_TRUE(selected);
}

TEST_F(DialogTemplate, ModalDialogRunsInitAndEndsThroughOkOrEscape)
{
    // Records what is true at the two hooks of a modal run: at the start, that the dialog is
    // already modal and its controls exist; at OK, the text of the edit field.
    class CNameDialog : public CDialog {
    public:
        using CDialog::CDialog;
        bool OnInitDialog() override
        {
            initialized = IsModal() && GetDlgItem(1002) != nullptr;
            SetDlgItemText(1002, "Typed");
            return true;
        }
        void OnOK() override
        {
            // The text has to be read before the base class ends the dialog, as the window is gone
            // once DoModal returns.
            name = GetDlgItemText(1002);
            CDialog::OnOK();
        }
        bool initialized = false;
        CString name;
    };

    CNameDialog dialog(SampleTemplate("popup"), &frame);
    // DoModal blocks this thread until the dialog ends, so the action that presses the button must
    // be set up before the call and run inside the modal loop.
    guitest::ModalDialogAction pressOk([](wxDialog& d) {
        EXPECT_EQ(d.GetTitle(), "Template test");
        EXPECT_EQ(d.GetClientSize(), wxSize(420, 340));
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(pressOk.Done());
    EXPECT_TRUE(dialog.initialized);
    EXPECT_EQ(dialog.name, "Typed");
    EXPECT_FALSE(dialog.HasWindow()) << "the window goes when the modal loop ends";

    guitest::ModalDialogAction escape([](wxDialog& d) { PressKey(&d, WXK_ESCAPE); });
    // The same object runs again although its window went with the first run, so DoModal has to
    // build a new one each time.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    guitest::ModalDialogAction enter([](wxDialog& d) { PressKey(d.FindWindow(1003) ? &d : &d, WXK_RETURN); });
    EXPECT_EQ(dialog.DoModal(), IDOK) << "Enter presses the default button";
}

TEST_F(DialogTemplate, PagesTurnOkAndCancelIntoNoOps)
{
    // With both methods empty, Enter, Escape and the Cancel button have no effect. The plain
    // dialog beside it shows what CDialog does by itself.
    class CPage : public CDialog {
    public:
        using CDialog::CDialog;
        void OnOK() override {}
        void OnCancel() override {}
    };
    CPage page(SampleTemplate("child"));
    CDialog plain(SampleTemplate("child"));
    ASSERT_TRUE(page.Create(&host));
    ASSERT_TRUE(plain.Create(&host));
    EXPECT_FALSE(page.IsWindowVisible()) << "a child dialog waits hidden until shown";
    page.ShowWindow(SW_SHOW);
    plain.ShowWindow(SW_SHOW);

    PressKey(page.GetDlgItem(1002)->GetWx(), WXK_ESCAPE);
    PressKey(page.GetDlgItem(1002)->GetWx(), WXK_RETURN);
    ClickButton(page.GetWx(), IDCANCEL);
    EXPECT_TRUE(page.IsWindowVisible());
    PressKey(plain.GetDlgItem(1002)->GetWx(), WXK_ESCAPE);
    // The base OnCancel hides a child dialog, which is why a page that must stay in view overrides
    // it.
    EXPECT_FALSE(plain.IsWindowVisible());

    page.MoveWindow(CRect(5, 6, 205, 106));
    EXPECT_EQ(RectOf(&page), CRect(5, 6, 205, 106));
    page.EnableWindow(false);
    EXPECT_FALSE(page.IsWindowEnabled());
    page.EnableWindow(true);
    EXPECT_TRUE(page.IsWindowEnabled());
}

TEST_F(DialogTemplate, TemplatesByIdComeFromTheResourceSource)
{
    // The key must match the id given to the dialog below; the template carries the same id, 9001.
    resources.dialogs[9001] = SampleTemplate("child");
    CDialog byId(9001);
    ASSERT_TRUE(byId.Create(&host));
    EXPECT_EQ(byId.GetDlgItemText(1006), "Preview");
    ASSERT_NE(byId.GetTemplate(), nullptr);
    EXPECT_EQ(byId.GetTemplate()->id, 9001);

    // No template has the id 4242. The failure shows in three ways: Create returns false, DoModal
    // returns -1, and a direct lookup throws.
    CDialog missing(4242);
    EXPECT_FALSE(missing.Create(&host));
    EXPECT_EQ(missing.DoModal(), -1);
    try {
        GetDialogTemplate(4242);
        // Reached only if the lookup returned normally; the exception text must name the kind of
        // resource and its id.
        FAIL() << "no ResourceError";
    } catch (const ResourceError& e) {
        EXPECT_STREQ(e.what(), "dialog 4242");
    }
}

TEST_F(DialogTemplate, WrappersFollowTheirWindowsLife)
{
    // Held by pointer so that the wrapper can be deleted at a chosen moment, after its window has
    // gone.
    auto dialog = std::make_unique<CDialog>(SampleTemplate("child"));
    ASSERT_TRUE(dialog->Create(&host));
    {
        // A member takes a control over; the dialog answers with it while it lives.
        CStatic caption;
        ASSERT_TRUE(caption.SubclassDlgItem(1001, dialog.get()));
        EXPECT_EQ(dialog->GetDlgItem(1001), &caption);
        // The text goes to the control's window, not just to this wrapper, so it is still there
        // after caption dies at the end of the block.
        caption.SetWindowText("Scenes");
    }
    // The control lives on without caption, and the dialog must answer with another wrapper for
    // it.
    ASSERT_NE(dialog->GetDlgItem(1001), nullptr);
    EXPECT_EQ(dialog->GetDlgItemText(1001), "Scenes");

    CWnd* edit = dialog->GetDlgItem(1002);
    // The way back from a wx window must give the very same wrapper, not a second one for the same
    // control.
    EXPECT_TRUE(CWnd::FromHandle(edit->GetWx()) == edit);
    host.DestroyWindow(); // the toolkit takes the dialog and its controls with its parent
    EXPECT_FALSE(host.HasWindow());
    EXPECT_FALSE(dialog->HasWindow());
    // The wrapper object is still alive here and can be asked, although its window is gone. The
    // dialog no longer returns it by id.
    EXPECT_FALSE(edit->HasWindow());
    EXPECT_EQ(dialog->GetDlgItem(1002), nullptr);
    // Deleting the dialog object last checks that its destructor copes with a window that was
    // already destroyed.
    dialog.reset();
}
