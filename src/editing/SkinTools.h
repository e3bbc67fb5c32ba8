#pragma once

#include "base/CString.h"

#include <vector>

class CCommandChecks;

// What a skin tool command makes current: the select tool, or the place
// tool with the prototype of one element kind (a button set of one kind).
enum class ESkinPlace {
    Select,
    Viewer,
    Map,
    ImageSet,
    Listbox,
    Combobox,
    Thumbnail,
    AgentInfo,
    TextLinkSet,
    SceneDescription,
    Statusbar,
    LabelSet,
    ButtonSet,
};

// Which of the skin page's two tool bars has a button for the tool.
enum class ESkinToolBar {
    Both,     // the select tool
    Elements, // the element kinds
    Buttons,  // the button kinds
};

// One skin tool: its command, what it places, the cursor shown over the
// canvas while it is current (0: the surface's own choice) and its tip.
struct CSkinTool {
    int commandId = 0;
    ESkinPlace place = ESkinPlace::Select;
    int buttonKind = 0; // 1 to 17 for a button set, else 0
    int cursorId = 0;
    ESkinToolBar bar = ESkinToolBar::Both;
    int tipId = 0;
};

// Every skin tool in table order: select, the eleven element kinds
// (Viewer, Map, ImageSet, Listbox, Combobox, Thumbnail, AgentInfo,
// TextLinkSet, SceneDescription, Statusbar, LabelSet), then the button
// kinds 1 to 17.
const std::vector<CSkinTool>& SkinTools();
// The tool of that command; null for another command.
const CSkinTool* FindSkinTool(int commandId);

// The placing cursor of the first tool in table order whose check flag is
// set; 0 when no placing tool's flag is (the surface then chooses).
int SkinToolCursor(const CCommandChecks& checks);

// The tip of a skin tool's button, at most 79 characters as the tip window
// takes it; empty for another command.
CString SkinToolTip(int commandId);

// The texts of a tool bar's buttons by position: the select tool's, then
// those of the element kinds (or of the button kinds 1 to 17; kind 17,
// which has no text of its own, shows its kind's name).
std::vector<CString> SkinToolBarTexts(ESkinToolBar bar);
