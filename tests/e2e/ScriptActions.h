#pragma once

// The pieces the two runs' scripts are made of: finding the program's
// windows and controls as the user sees them, and steps that click menus,
// controls, list rows and tools, type into edits and file choosers.
#include "tests/e2e/GtkGeometry.h"
#include "tests/e2e/StepScript.h"

#include "ui/Wnd.h"
#include "windows/shell/TourEditorApp.h"

#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CListCtrl;
class wxDialog;
class CToolBar;

namespace e2e {

// The shown top-level dialog whose window class is T, or null.
template <class T>
T* ShownDialog()
{
    for (wxWindow* top : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<T*>(CWnd::FromHandle(top)); dialog && top->IsShown())
            return dialog;
    }
    return nullptr;
}

// The shown message box whose caption is the string `captionId`, or null.
wxDialog* ShownBox(int captionId);

// The screen rectangle of control `id` of `dialog` while it is on the
// screen.
std::optional<wxRect> ControlRect(const CWnd* dialog, int id);
std::optional<wxRect> WindowRect(const CWnd* window);
// The screen rectangle of a row of a report list.
std::optional<wxRect> RowRect(CListCtrl& list, int row);
// The labels of the menu bar title and the item of `commandId` in menu
// `menuId` of the language library, without mnemonics and accelerators
// (a text naming what is missing when it has no such item).
std::vector<std::string> MenuLabels(int menuId, int commandId);

// Builds the steps of one run; every step appended is numbered in turn.
class CScriptBuilder {
public:
    CScriptBuilder(CStepScript& script, CTourEditorApp& app) : m_script(script), m_app(app) {}

    CStepScript& Script() { return m_script; }
    CTourEditorApp& App() { return m_app; }

    void Step(const std::string& name, std::function<bool(CInput&)> act, std::function<bool()> done,
              int timeoutMilliseconds = 10000, std::string allowedBox = "");
    // A step that only waits (and its screenshot shows what came about).
    void WaitFor(const std::string& name, std::function<bool()> done, int timeoutMilliseconds = 10000);
    // A click at the middle of the rectangle that `where` finds.
    void ClickAt(const std::string& name, std::function<std::optional<wxRect>()> where, std::function<bool()> done,
                 int timeoutMilliseconds = 10000, std::string allowedBox = "");
    // The menu bar title, then the item: two steps.
    void MenuCommand(const std::string& name, int commandId, std::function<bool()> done,
                     int timeoutMilliseconds = 10000, std::string allowedBox = "");
    // The item of `commandId` of the shown popup menu `menuId`.
    void PopupMenuItem(const std::string& name, int menuId, int commandId, std::function<bool()> done);
    // A path typed into the shown file chooser and Enter (again while it
    // still shows: a first Enter may only take the entry's completion).
    void ChooseFile(const std::string& name, const std::string& path, std::function<bool()> done);
    // The text of edit `id` of `dialog` replaced by `text` by keys.
    void TypeInto(const std::string& name, std::function<CWnd*()> dialog, int id, const std::string& text);
    // The tool of `commandId` of a page's tool bar.
    void ClickTool(const std::string& name, std::function<CToolBar*()> bar, int commandId, std::function<bool()> done);

private:
    CStepScript& m_script;
    CTourEditorApp& m_app;
};

} // namespace e2e
