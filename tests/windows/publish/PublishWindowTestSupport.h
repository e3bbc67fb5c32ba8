#pragma once

// What the tests of the publish page and its dialogs share: real clicks and
// typing at a control's place, and BMP scene pictures.
#include "tests/support/GuiTestHelpers.h"
#include "tests/windows/common/PaneTestSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "services/MainWindowServices.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/shell/EnglishLibrary.h"
#include "ui/Dialog.h"
#include "ui/Wnd.h"
#include "windows/publish/PublishPage.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace publishwindowtest {

// A click near the left end of control `id` of `parent`, where a box or a
// radio has its mark, or in the middle of a button or an edit.
inline void ClickControl(const CWnd& parent, int id, bool atMark = false)
{
    const CWnd* control = parent.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    const CRect rect = control->GetWindowRect();
    const int x = atMark ? rect.left + 8 : (rect.left + rect.right) / 2;
    panetest::ClickAt(wxPoint(x, (rect.top + rect.bottom) / 2));
}

// Replaces the text of edit `id` by typing.
inline void TypeInto(const CWnd& parent, int id, const std::string& text)
{
    ClickControl(parent, id);
    wxUIActionSimulator input;
    input.Char('a', wxMOD_CONTROL);
    if (text.empty())
        input.Char(WXK_DELETE);
    else
        input.Text(text.c_str());
    guitest::Pump(150);
}

inline bool IsEnabled(const CWnd& parent, int id)
{
    const CWnd* control = parent.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

inline bool IsChecked(const CWnd& parent, int id)
{
    return parent.IsDlgButtonChecked(id) == BST_CHECKED;
}

// A 24-bit BMP picture of one grey.
inline void WriteBmp(const std::string& path, int width, int height, std::uint8_t grey = 0x80)
{
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixels = row * static_cast<std::uint32_t>(height);
    std::string bytes(54 + pixels, static_cast<char>(grey));
    const auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54 + pixels, 4);
    put(6, 0, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (std::size_t at = 30; at < 54; ++at)
        bytes[at] = 0;
    put(34, pixels, 4);
    std::ofstream(path, std::ios::binary) << bytes;
}

// A main window with room beyond the layout.
class CRoomyMainWindow : public CMainWindowServices {
public:
    CWnd* GetMainWindow() override { return nullptr; }
    int GetExtraWidth() const override { return 120; }
    int GetExtraHeight() const override { return 50; }
    void SetStatusText(const CString&) override {}
};

// The page over a document double in a host dialog of the page's size,
// made after the test has set the record and the scenes (Start), and
// boxes answered by a script.
class PublishPageRig {
public:
    CProjectSettings& Settings() { return doc.project.GetProjectSettings(); }
    void AddScene(const std::string& path)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = CString(path);
        doc.project.AddScene(std::move(scene));
    }
    void Start()
    {
        ASSERT_TRUE(host.Create(nullptr));
        ASSERT_TRUE(page.Create(&host));
        page.ShowWindow(SW_SHOW);
        host.ShowWindow(SW_SHOW);
        ASSERT_TRUE(guitest::PumpUntil([&] { return page.GetWx()->IsShownOnScreen(); }));
        guitest::Pump(200);
    }
    ~PublishPageRig()
    {
        if (host.HasWindow())
            host.DestroyWindow();
    }

    CEnglishLibrary library;
    CScriptedMessageBoxPresenter boxes;
    CScopedMessageBoxPresenter boxScope{boxes};
    ScratchFolder folder;
    CDocumentContextDouble doc;
    CDialog host{panetest::HostTemplate(CSize(792, 438), {})};
    CPublishPage page{doc.context};
};

// Runs `act` on the next modal dialog of type T, from inside its loop;
// answers whether one showed.
template <class T, class Act>
bool WhenDialogShows(Act act, const std::function<void()>& open)
{
    bool shown = false;
    guitest::ModalDialogAction action([&](wxDialog& box) {
        guitest::PumpUntil([&] { return box.IsShownOnScreen(); });
        guitest::Pump(200);
        if (auto* dialog = dynamic_cast<T*>(CWnd::FromHandle(&box))) {
            shown = true;
            act(*dialog, box);
        }
        if (box.IsModal())
            box.EndModal(wxID_CANCEL); // never left open by a failing test
    });
    open();
    guitest::PumpUntil([&] { return action.Done(); }, 3000);
    return shown;
}

} // namespace publishwindowtest
