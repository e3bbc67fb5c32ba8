#pragma once

// What the tests of the scene list and scene view pages share: a host
// dialog for a page, the sample panoramas, acting inside the popup menus and
// file dialogs that a click opens, and screenshots under the build folder.
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/GuiTestHelpers.h"
#include "tests/support/ScenePageServicesDouble.h"
#include "tests/windows/common/PaneTestSupport.h"
#include "tests/windows/shell/EnglishLibrary.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "ui/Dialog.h"
#include "ui/ListCtrl.h"

#include <gtest/gtest.h>

#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <string>

namespace scenetest {

// The sample panoramas of the program folder: 2048 x 1024, 2400 x 600 and
// 1200 x 800 pixels.
inline CString Sample(const char* name)
{
    return CString(std::string(QM_RUNTIME_DIR) + "/samples/" + name);
}
inline const CString kSphere = Sample("hilltop-sphere.jpg");
inline const CString kCylinder = Sample("harbour-cylinder.jpg");
inline const CString kFlat = Sample("old-town-flat.jpg");

// Runs `action` once, `milliseconds` after it is made, from whatever loop
// runs then (a popup menu's, a dialog's). Keep the object alive until then.
class CAfter {
public:
    CAfter(int milliseconds, std::function<void()> action) : m_action(std::move(action))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            m_done = true;
            m_action();
        });
        m_timer.StartOnce(milliseconds);
    }
    bool Done() const { return m_done; }

private:
    std::function<void()> m_action;
    wxTimer m_timer;
    bool m_done = false;
};

// The toolkit's file dialog is not among the toolkit's top-level windows:
// it is found by the events of its windows (its extra panel asks for
// updates all the time) while it lives.
class CFileDialogSpotter : public wxEventFilter {
public:
    CFileDialogSpotter() { wxEvtHandler::AddFilter(this); }
    ~CFileDialogSpotter() override { wxEvtHandler::RemoveFilter(this); }
    CFileDialogSpotter(const CFileDialogSpotter&) = delete;
    CFileDialogSpotter& operator=(const CFileDialogSpotter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (!window)
            return Event_Skip;
        if (event.GetEventType() == wxEVT_DESTROY && window == m_dialog)
            m_dialog = nullptr;
        else if (auto* dialog = dynamic_cast<wxFileDialog*>(wxGetTopLevelParent(window)))
            m_dialog = dialog;
        return Event_Skip;
    }
    // The file dialog that is showing, or null.
    wxFileDialog* Showing() const { return m_dialog && m_dialog->IsShown() ? m_dialog : nullptr; }

private:
    wxFileDialog* m_dialog = nullptr;
};

// Once a file dialog shows: types `path` into it and opens it with Enter
// (a first Enter may only take the entry's completion), all by real keys.
class CTypeIntoFileDialog {
public:
    explicit CTypeIntoFileDialog(std::string path) : m_path(std::move(path))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            wxFileDialog* dialog = m_spotter.Showing();
            if (m_done || !dialog)
                return;
            m_done = true;
            m_timer.Stop();
            guitest::Pump(400);
            wxUIActionSimulator input;
            input.Text(m_path.c_str());
            guitest::Pump(300);
            for (int tries = 0; tries < 3 && m_spotter.Showing(); ++tries) {
                input.Char(WXK_RETURN);
                guitest::PumpUntil([this] { return !m_spotter.Showing(); }, 1500);
            }
            if (wxFileDialog* still = m_spotter.Showing()) {
                ADD_FAILURE() << "Enter did not open " << m_path;
                still->EndModal(wxID_CANCEL);
            }
        });
        m_timer.Start(30);
    }
    // The dialog was shown and is closed again.
    bool Finished() const { return m_done && !m_spotter.Showing(); }

private:
    CFileDialogSpotter m_spotter;
    std::string m_path;
    wxTimer m_timer;
    bool m_done = false;
};

// A click at the middle of a control of `dialog`.
inline void ClickControl(const CWnd& dialog, int id)
{
    wxWindow* control = dialog.GetDlgItem(id)->GetWx();
    panetest::ClickAt(control->ClientToScreen(wxPoint(control->GetSize().x / 2, control->GetSize().y / 2)));
}

// A click on a row of a report list, Ctrl held when `add` (to add the row to
// the selection).
inline void ClickRow(CListCtrl& list, int row, bool add = false)
{
    auto* control = dynamic_cast<wxListCtrl*>(list.GetWx());
    wxRect rect;
    ASSERT_TRUE(control->GetItemRect(row, rect));
    const wxPoint at = control->ClientToScreen(rect.GetPosition() + wxPoint(30, rect.height / 2));
    wxUIActionSimulator input;
    panetest::PointAt(input, at);
    if (add)
        input.KeyDown(WXK_CONTROL);
    input.MouseClick();
    if (add)
        input.KeyUp(WXK_CONTROL);
    guitest::Pump(150);
}

// A popup dialog of the size of a page, holding one page (or the
// workspace) at (0, 0), made and shown at once, destroyed with the object.
class CPageHost {
public:
    explicit CPageHost(CDialog& page) : m_host(panetest::HostTemplate(CSize(800, 450), {}))
    {
        EXPECT_TRUE(m_host.Create(nullptr));
        EXPECT_TRUE(page.Create(&m_host));
        page.MoveWindow(0, 0, 800, 450);
        page.ShowWindow(SW_SHOW);
        m_host.ShowWindow(SW_SHOW);
        guitest::PumpUntil([&] { return page.GetWx()->IsShownOnScreen(); });
        guitest::Pump(200);
    }
    ~CPageHost() { m_host.DestroyWindow(); }
    CPageHost(const CPageHost&) = delete;
    CPageHost& operator=(const CPageHost&) = delete;

    CWnd& Window() { return m_host; }
    // The host as shown now, saved for review as build/test/screenshots/<name>.
    void SaveScreenshot(const std::string& name)
    {
        guitest::Pump(300);
        const wxImage shot = guitest::Screenshot(m_host.GetWx());
        ASSERT_TRUE(shot.IsOk());
        EXPECT_TRUE(shot.SaveFile(guitest::ScreenshotPath(name), wxBITMAP_TYPE_PNG));
    }

private:
    CDialog m_host;
};

} // namespace scenetest
