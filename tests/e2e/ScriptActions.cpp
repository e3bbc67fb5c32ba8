/*
 * Turns what a user would point at (menu items, controls, list rows, tools) into screen
 * rectangles, and those into steps of the script. The builder's methods only append steps; the
 * lambdas they hand over run later, on the script's ticks, so they hold their arguments by value
 * and look their windows up afresh. A lookup that finds nothing shown gives an empty optional,
 * which makes the action answer false and be asked again until the step times out.
 */
#include "tests/e2e/ScriptActions.h"

#include "res/ResourceLibrary.h"
#include "ui/ListCtrl.h"
#include "ui/ResourceSource.h"
#include "ui/ToolBar.h"
#include "windows/shell/ShellResourceIds.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/toolbar.h>

namespace e2e {

namespace {

// Cuts the text at the tab, where the accelerator begins, and drops the mnemonic marks:
// "&Save\tCtrl+S" becomes "Save".
std::string PlainLabel(const CString& text)
{
    std::string label;
    for (char c : text.str()) {
        if (c == '\t')
            break;
        if (c != '&')
            label += c;
    }
    return label;
}

// Searches depth first and keeps in `path` the titles of the submenus it is inside of, outermost
// first. On success the item's own label comes last; on failure `path` is as it was on entry,
// because each title pushed is popped again.
bool FindLabels(const std::vector<CMenuItemTemplate>& items, int commandId, std::vector<std::string>& path)
{
    for (const CMenuItemTemplate& item : items) {
        if (item.IsSubMenu()) {
            path.push_back(PlainLabel(item.text));
            if (FindLabels(item.subItems, commandId, path))
                return true;
            path.pop_back();
        } else if (!item.separator && item.commandId == commandId) {
            path.push_back(PlainLabel(item.text));
            return true;
        }
    }
    return false;
}

} // namespace

wxDialog* ShownBox(int captionId)
{
    for (wxWindow* top : wxTopLevelWindows) {
        auto* box = dynamic_cast<wxDialog*>(top);
        if (box && box->IsShown() && box->GetTitle().utf8_string() == LoadResString(captionId).str())
            return box;
    }
    return nullptr;
}

std::optional<wxRect> WindowRect(const CWnd* window)
{
    if (!window || !window->GetWx() || !window->GetWx()->IsShownOnScreen())
        return std::nullopt;
    return window->GetWx()->GetScreenRect();
}

std::optional<wxRect> ControlRect(const CWnd* dialog, int id)
{
    return dialog ? WindowRect(dialog->GetDlgItem(id)) : std::nullopt;
}

std::optional<wxRect> RowRect(CListCtrl& list, int row)
{
    auto* control = dynamic_cast<wxListCtrl*>(list.GetWx());
    wxRect rect;
    if (!control || !control->IsShownOnScreen() || !control->GetItemRect(row, rect))
        return std::nullopt;
    // Only the part of the row that the control shows (a long row runs on
    // under the neighbouring windows).
    rect.Intersect(wxRect(control->GetClientSize()));
    // A row scrolled out of view leaves nothing after the intersection; a click at its place would
    // land on something else.
    if (rect.IsEmpty())
        return std::nullopt;
    return wxRect(control->ClientToScreen(rect.GetPosition()), rect.GetSize());
}

std::vector<std::string> MenuLabels(int menuId, int commandId)
{
    std::vector<std::string> path;
    if (const CMenuTemplate* menu = FindMenuTemplate(menuId))
        FindLabels(menu->items, commandId, path);
    // With this text the path is never empty, so callers may take front() and back() unchecked.
    // For a command directly in the menu both are the same label.
    if (path.empty())
        path.push_back("(no command " + std::to_string(commandId) + " in menu " + std::to_string(menuId) + ")");
    return path;
}

void CScriptBuilder::Step(const std::string& name, std::function<bool(CInput&)> act, std::function<bool()> done,
                          int timeoutMilliseconds, std::string allowedBox)
{
    m_script.Add(CStep{name, std::move(act), std::move(done), timeoutMilliseconds, std::move(allowedBox), 0, nullptr});
}

void CScriptBuilder::WaitFor(const std::string& name, std::function<bool()> done, int timeoutMilliseconds)
{
    Step(name, nullptr, std::move(done), timeoutMilliseconds);
}

void CScriptBuilder::ClickAt(const std::string& name, std::function<std::optional<wxRect>()> where,
                             std::function<bool()> done, int timeoutMilliseconds, std::string allowedBox)
{
    Step(
        name,
        [where](CInput& input) {
            // The position is fixed here, when the click is queued, so the target must stay put
            // for the moves and the press that follow.
            const std::optional<wxRect> rect = where();
            if (!rect)
                return false;
            input.ClickIn(*rect);
            return true;
        },
        std::move(done), timeoutMilliseconds, std::move(allowedBox));
}

// Only the first and the last label are clicked and no submenu between them is opened, so the
// command must lie directly under a menu bar title. The timeout and the allowed box apply to the
// second step alone.
void CScriptBuilder::MenuCommand(const std::string& name, int commandId, std::function<bool()> done,
                                 int timeoutMilliseconds, std::string allowedBox)
{
    // The labels come from the language library, which the program loads
    // after the script is made.
    const auto title = [commandId] { return MenuLabels(IDR_MAINFRAME, commandId).front(); };
    const auto item = [commandId] { return MenuLabels(IDR_MAINFRAME, commandId).back(); };
    ClickAt(
        name + ": the menu", [title] { return ShownMenuItem(title()); },
        [item] { return ShownMenuItem(item()).has_value(); });
    ClickAt(
        name + ": the item", [item] { return ShownMenuItem(item()); }, std::move(done), timeoutMilliseconds,
        std::move(allowedBox));
}

void CScriptBuilder::PopupMenuItem(const std::string& name, int menuId, int commandId, std::function<bool()> done)
{
    ClickAt(
        name, [menuId, commandId] { return ShownMenuItem(MenuLabels(menuId, commandId).back()); }, std::move(done));
}

void CScriptBuilder::ChooseFile(const std::string& name, const std::string& path, std::function<bool()> done)
{
    // The pauses below add up to 4 seconds and count towards the step's 15.
    Step(
        name,
        [path](CInput& input) {
            if (!FileChooserShowing())
                return false;
            // The chooser takes a moment to take the keys.
            input.Pause(600);
            // The chooser completes a file name from its folder's listing
            // between events; a completion landing between two parts of
            // the name garbles it. So the folder goes first, and once its
            // listing is read, the name in one event.
            const size_t nameStart = path.rfind('/') + 1;
            // For "/tmp/a/b.jpg" nameStart is 7: "/tmp/a/" is typed here and "b.jpg" below.
            // Without a slash, npos + 1 wraps to 0 and the whole path goes in as the name.
            input.Type(path.substr(0, nameStart));
            input.Pause(600);
            input.TypeAtOnce(path.substr(nameStart));
            input.Pause(400);
            input.Key(WXK_RETURN);
            input.Pause(1200);
            // Whether the chooser still shows is asked when the key is due; an Enter sent after it
            // has closed would go to the window behind it.
            input.KeyIf([] { return FileChooserShowing(); }, WXK_RETURN);
            input.Pause(1200);
            input.KeyIf([] { return FileChooserShowing(); }, WXK_RETURN);
            return true;
        },
        [done] { return !FileChooserShowing() && done(); }, 15000);
}

void CScriptBuilder::TypeInto(const std::string& name, std::function<CWnd*()> dialog, int id, const std::string& text)
{
    Step(
        name,
        [dialog, id, text](CInput& input) {
            const std::optional<wxRect> rect = ControlRect(dialog(), id);
            if (!rect)
                return false;
            input.ClickIn(*rect);
            // Selects the old text, so that the first key typed replaces it.
            input.Key('A', wxMOD_CONTROL);
            input.Type(text);
            return true;
        },
        [dialog, id, text] {
            // Looked up again, since the dialog may have closed by now. The whole text is
            // compared, so one lost key keeps the step from ending.
            CWnd* shown = dialog();
            return shown && shown->GetDlgItemText(id).str() == text;
        });
}

void CScriptBuilder::ClickTool(const std::string& name, std::function<CToolBar*()> bar, int commandId,
                               std::function<bool()> done)
{
    ClickAt(
        name,
        [bar, commandId]() -> std::optional<wxRect> {
            CToolBar* tools = bar();
            auto* wx = tools ? dynamic_cast<wxToolBar*>(tools->GetWx()) : nullptr;
            if (!wx || !wx->IsShownOnScreen())
                return std::nullopt;
            return ToolRect(*wx, tools->CommandToIndex(commandId));
        },
        std::move(done));
}

} // namespace e2e
