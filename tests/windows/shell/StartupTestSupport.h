#pragma once

// What the start-up tests share: a program folder of the test's own (the
// layout of the installed program with the English library and the shipped
// skins), the application started from it, and real input on the wizard
// and the boxes it raises, each acted on from inside its modal loop.
#include "tests/support/GuiTestHelpers.h"
#include "tests/support/ScratchFolder.h"

#include "ui/Wnd.h"
#include "windows/shell/NewProjectWizard.h"
#include "windows/shell/TourEditorApp.h"

#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace startuptest {

namespace fs = std::filesystem;

// The installed program's folder: config.xml with an empty recent list,
// samples, output, resources, help, the English library and the shipped
// skins.
inline void LayOutProgramFolder(const ScratchFolder& folder)
{
    for (const char* name : {"samples", "output", "resources", "help", "language"})
        folder.MakeFolder(name);
    folder.Write("config.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings><FileMRU/></Settings>\n");
    folder.Write("help/quillmarch.htm", "<html></html>\n");
    fs::copy_file(std::string(QM_LANGUAGE_DIR) + "/English.lang", folder / "language/English.lang");
    fs::copy(std::string(QM_RUNTIME_DIR) + "/skin", folder / "skin", fs::copy_options::recursive);
}

// Real pointer input: a click in the middle of the window.
inline void Click(wxWindow* window)
{
    ASSERT_NE(window, nullptr);
    wxUIActionSimulator input;
    input.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    guitest::Pump(60);
    input.MouseClick();
    guitest::Pump(200);
}

inline void Click(const CWnd* window)
{
    ASSERT_NE(window, nullptr);
    Click(window->GetWx());
}

// A key pressed and released with the pointer over `window`, where the
// X server without a window manager sends the keys.
inline void PressKey(wxWindow* window, int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator input;
    input.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(10, 10));
    guitest::Pump(60);
    input.Char(key, modifiers);
    guitest::Pump(200);
}

// Clicks tab `index` of the notebook, found by hit-testing along its tabs.
inline void ClickTab(wxNotebook* tabs, int index)
{
    ASSERT_NE(tabs, nullptr);
    for (int x = 2; x < tabs->GetSize().x; x += 4) {
        for (int y = 2; y < 40; y += 4) {
            if (tabs->HitTest(wxPoint(x, y)) == index) {
                wxUIActionSimulator input;
                input.MouseMove(tabs->GetScreenPosition() + wxPoint(x + 6, y + 4));
                guitest::Pump(60);
                input.MouseClick();
                guitest::Pump(200);
                return;
            }
        }
    }
    ADD_FAILURE() << "no tab " << index;
}

// Clicks the first row of the list and moves down `rows` with the arrow key.
inline void ChooseRow(CWnd* list, int rows)
{
    ASSERT_NE(list, nullptr);
    wxWindow* window = list->GetWx();
    wxUIActionSimulator input;
    input.MouseMove(window->GetScreenPosition() + wxPoint(30, 10));
    guitest::Pump(60);
    input.MouseClick();
    guitest::Pump(200);
    for (int i = 0; i < rows; ++i) {
        input.Char(WXK_DOWN);
        guitest::Pump(150);
    }
}

// Runs `action` once on the first shown dialog that `match` accepts, from
// inside its modal loop. Keep the object alive until then.
class CWhenShown {
public:
    CWhenShown(std::function<bool(wxDialog&)> match, std::function<void(wxDialog&)> action)
        : m_match(std::move(match)),
          m_action(std::move(action))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_done)
                return;
            for (wxWindow* top : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(top);
                if (dialog && dialog->IsShown() && m_match(*dialog)) {
                    m_done = true;
                    m_timer.Stop();
                    guitest::Pump(200);
                    m_action(*dialog);
                    return;
                }
            }
        });
        m_timer.Start(30);
    }
    bool Done() const { return m_done; }

private:
    std::function<bool(wxDialog&)> m_match;
    std::function<void(wxDialog&)> m_action;
    wxTimer m_timer;
    bool m_done = false;
};

// The wizard whose window `dialog` is, or null.
inline CNewProjectWizard* WizardOf(wxDialog& dialog)
{
    return dynamic_cast<CNewProjectWizard*>(CWnd::FromHandle(&dialog));
}

inline std::function<bool(wxDialog&)> IsWizard()
{
    return [](wxDialog& dialog) { return WizardOf(dialog) != nullptr; };
}

// A message box with that caption.
inline std::function<bool(wxDialog&)> IsBox(const CString& caption)
{
    return
        [caption](wxDialog& dialog) { return !WizardOf(dialog) && dialog.GetTitle().utf8_string() == caption.str(); };
}

// Clicks the box's button of that toolkit id (wxID_YES, wxID_OK, ...).
inline void ClickButton(wxDialog& box, int id)
{
    wxWindow* button = box.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    Click(button);
}

// The application started from a program folder of its own. The toolkit
// makes every new application object the running one; the test program's
// comes back afterwards.
class CStartedProgram {
public:
    explicit CStartedProgram(const ScratchFolder& folder)
        : m_app(std::make_unique<CTourEditorApp>(CString(folder.Path())))
    {
    }
    ~CStartedProgram()
    {
        m_app.reset();
        wxApp::SetInstance(m_previous);
        guitest::Pump(50);
    }
    CStartedProgram(const CStartedProgram&) = delete;
    CStartedProgram& operator=(const CStartedProgram&) = delete;

    CTourEditorApp& App() { return *m_app; }

private:
    wxAppConsole* m_previous = wxApp::GetInstance();
    std::unique_ptr<CTourEditorApp> m_app;
};

} // namespace startuptest
