#pragma once

// Where the toolkit's native widgets are on the screen, for input at them:
// the items of the menu bar, of drop-down and popup menus, the tools of a
// tool bar, and whether a file chooser is showing. The toolkit offers no
// rectangle for these, so the GTK library that it runs on is asked directly
// (its functions are looked up in the running process).
#include <wx/gdicmn.h>

#include <optional>
#include <string>

class wxToolBar;

namespace e2e {

// The screen rectangle of the shown menu item whose label, without its
// mnemonic marks ("&", "_"), is `label`; none when no such item shows. Menu
// bar titles, drop-down menus and popup menus all count.
std::optional<wxRect> ShownMenuItem(const std::string& label);

// The screen rectangle of the tool at `index` (separators count) of the
// shown tool bar; none when it is not shown.
std::optional<wxRect> ToolRect(wxToolBar& bar, int index);

// True while the system's file chooser dialog shows.
bool FileChooserShowing();

} // namespace e2e
