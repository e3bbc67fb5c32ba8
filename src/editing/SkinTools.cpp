/*
 * Builds one table of the skin page's tools and answers lookups from it: a command's tool, its tip
 * and the cursor of the checked tool. The table is built at first use and not changed afterwards,
 * so references and pointers into it stay valid. Command ids, cursors and tips of the button kinds
 * are derived from the kind number, while the tool bar texts are loaded separately, by position.
 */
#include "editing/SkinTools.h"

#include "editing/SkinToolIds.h"
#include "res/ResourceLibrary.h"
#include "services/CommandChecks.h"
#include "services/CommandIds.h"
#include "skin/ButtonKindCounters.h"
#include "skin/ButtonSetElement.h"
#include "surface/CursorIds.h"

namespace {

// The tip window copies at most this many characters.
constexpr int kTipLength = 79;

std::vector<CSkinTool> BuildTable()
{
    using P = ESkinPlace;
    using B = ESkinToolBar;
    std::vector<CSkinTool> tools = {
        {ID_SKIN_SELECT_TOOL, P::Select, 0, 0, B::Both, IDS_SKIN_TIP_SELECT},
        {ID_INSERT_VIEWER, P::Viewer, 0, IDCUR_PLACE_VIEWER, B::Elements, 0},
        {ID_INSERT_MAP, P::Map, 0, IDCUR_PLACE_MAP, B::Elements, 0},
        {ID_INSERT_IMAGESET, P::ImageSet, 0, IDCUR_PLACE_IMAGE_SET, B::Elements, 0},
        {ID_INSERT_LISTBOX, P::Listbox, 0, IDCUR_PLACE_LIST_BOX, B::Elements, 0},
        {ID_INSERT_COMBOBOX, P::Combobox, 0, IDCUR_PLACE_COMBO_BOX, B::Elements, 0},
        {ID_INSERT_THUMBNAIL, P::Thumbnail, 0, IDCUR_PLACE_THUMBNAIL, B::Elements, 0},
        {ID_INSERT_AGENTINFO, P::AgentInfo, 0, IDCUR_PLACE_AGENT_INFO, B::Elements, 0},
        {ID_INSERT_TEXTLINKSET, P::TextLinkSet, 0, IDCUR_PLACE_TEXT_LINK_SET, B::Elements, 0},
        {ID_INSERT_SCENEDESCRIPTION, P::SceneDescription, 0, IDCUR_PLACE_SCENE_DESCRIPTION, B::Elements, 0},
        {ID_INSERT_STATUSBAR, P::Statusbar, 0, IDCUR_PLACE_STATUS_BAR, B::Elements, 0},
        {ID_INSERT_LABELSET, P::LabelSet, 0, IDCUR_PLACE_LABEL_SET, B::Elements, 0},
    };
    // The element tips follow the table order.
    int tip = IDS_SKIN_TIP_ELEMENT_FIRST;
    for (CSkinTool& tool : tools) {
        // Select already has its tip and is passed over; Viewer then takes 62205 and LabelSet
        // 62215, so moving a row changes the tips.
        if (tool.place != P::Select)
            tool.tipId = tip++;
    }
    // Indexed by kind - 1, so the order here must be that of the button kinds.
    const int buttonCursors[CButtonKindCounters::kKinds] = {
        IDCUR_PLACE_LEFT_BUTTON,    IDCUR_PLACE_RIGHT_BUTTON,    IDCUR_PLACE_UP_BUTTON,
        IDCUR_PLACE_DOWN_BUTTON,    IDCUR_PLACE_ZOOM_IN_BUTTON,  IDCUR_PLACE_ZOOM_OUT_BUTTON,
        IDCUR_PLACE_FORWARD_BUTTON, IDCUR_PLACE_BACKWARD_BUTTON, IDCUR_PLACE_RESET_BUTTON,
        IDCUR_PLACE_PLAIN_BUTTON,   IDCUR_PLACE_STOP_BUTTON,     IDCUR_PLACE_CLOSE_BUTTON,
        IDCUR_PLACE_MUTE_BUTTON,    IDCUR_PLACE_HELP_BUTTON,     IDCUR_PLACE_LINK_BUTTON,
        IDCUR_PLACE_PLAY_BUTTON,    IDCUR_PLACE_SCENE_BUTTON,
    };
    for (int kind = 1; kind <= CButtonKindCounters::kKinds; ++kind) {
        // Kind 3 gets the first button command plus 2, the third cursor and tip 62218; the command
        // ids must therefore be consecutive.
        tools.push_back({ID_INSERT_BUTTONSET_FIRST + kind - 1, P::ButtonSet, kind, buttonCursors[kind - 1], B::Buttons,
                         IDS_SKIN_TIP_BUTTON_FIRST + kind - 1});
    }
    return tools;
}

} // namespace

const std::vector<CSkinTool>& SkinTools()
{
    static const std::vector<CSkinTool> tools = BuildTable();
    return tools;
}

const CSkinTool* FindSkinTool(int commandId)
{
    for (const CSkinTool& tool : SkinTools()) {
        if (tool.commandId == commandId)
            return &tool;
    }
    return nullptr;
}

int SkinToolCursor(const CCommandChecks& checks)
{
    for (const CSkinTool& tool : SkinTools()) {
        // Select has cursor 0 and is passed over even when its flag is set.
        if (tool.cursorId != 0 && checks.IsChecked(tool.commandId))
            return tool.cursorId;
    }
    return 0;
}

CString SkinToolTip(int commandId)
{
    const CSkinTool* tool = FindSkinTool(commandId);
    return tool ? LoadResString(tool->tipId).Left(kTipLength) : CString();
}

std::vector<CString> SkinToolBarTexts(ESkinToolBar bar)
{
    // The select text comes first on either bar, as its row does in the table.
    std::vector<CString> texts = {LoadResString(IDS_SKIN_TEXT_SELECT)};
    if (bar == ESkinToolBar::Elements) {
        for (int id = IDS_SKIN_TEXT_ELEMENT_FIRST; id <= IDS_SKIN_TEXT_ELEMENT_LAST; ++id)
            texts.push_back(LoadResString(id));
        return texts;
    }
    // Two loops step over the unused id 62598: nine texts, then seven. With those of select and
    // the last kind the bar has 18, one for each tool on it.
    for (int id = IDS_SKIN_TEXT_LOW_BUTTONS_FIRST; id <= IDS_SKIN_TEXT_LOW_BUTTONS_LAST; ++id)
        texts.push_back(LoadResString(id));
    for (int id = IDS_SKIN_TEXT_HIGH_BUTTONS_FIRST; id <= IDS_SKIN_TEXT_HIGH_BUTTONS_LAST; ++id)
        texts.push_back(LoadResString(id));
    CString last = CButtonSetElement::GetKindText(CButtonKindCounters::kKinds);
    last.Trim();
    texts.push_back(last);
    return texts;
}
