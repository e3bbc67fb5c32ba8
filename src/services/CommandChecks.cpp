/*
 * Keeps a map of check flags beside a fixed table of command sets. The constructor enters a flag
 * for each id in the table, and from then on presence in the map is what marks a command as having
 * one. Choosing a command looks up its set in the table, clears that set's flags and then sets the
 * command's own.
 */
#include "services/CommandChecks.h"

#include "services/CommandIds.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<int> SkinTools()
{
    std::vector<int> ids = {ID_SKIN_SELECT_TOOL,   ID_INSERT_VIEWER,           ID_INSERT_MAP,
                            ID_INSERT_IMAGESET,    ID_INSERT_LISTBOX,          ID_INSERT_COMBOBOX,
                            ID_SKIN_TOOL_32778,    ID_INSERT_THUMBNAIL,        ID_INSERT_AGENTINFO,
                            ID_INSERT_TEXTLINKSET, ID_INSERT_SCENEDESCRIPTION, ID_INSERT_STATUSBAR,
                            ID_INSERT_LABELSET};
    // Both ends are included, so 32792 to 32808 adds 17 ids; the label set's 32809 lies just past
    // the range and is listed above.
    for (int id = ID_INSERT_BUTTONSET_FIRST; id <= ID_INSERT_BUTTONSET_LAST; ++id)
        ids.push_back(id);
    return ids;
}

// Every set and pair; a command belongs to one of them at most.
const std::vector<std::vector<int>>& Sets()
{
    // Built on the first call and never changed afterwards, which keeps the pointers SetOf returns
    // valid.
    static const std::vector<std::vector<int>> sets = {
        SkinTools(),
        {ID_MAP_SELECT_TOOL, ID_MAP_INSERT_IMAGE_HOTSPOT, ID_MAP_INSERT_URL_HOTSPOT, ID_MAP_INSERT_SOUND_HOTSPOT,
         ID_MAP_INSERT_TOUR_HOTSPOT, ID_MAP_INSERT_COMPASS},
        {ID_HOTSPOT_SELECT_TOOL, ID_INSERT_SCENE_IMAGE_HOTSPOT, ID_INSERT_SCENE_URL_HOTSPOT,
         ID_INSERT_SCENE_SOUND_HOTSPOT, ID_INSERT_SCENE_TOUR_HOTSPOT},
        {ID_SHOW_SKIN_PAGE, ID_SHOW_SCENE_LIST_PAGE, ID_SHOW_SCENE_VIEW_PAGE, ID_SHOW_HOTSPOT_PAGE,
         ID_SHOW_TOUR_PATH_PAGE, ID_SHOW_MAP_PAGE, ID_PREVIEW, ID_SHOW_PUBLISH_PAGE},
        {ID_MAP_FIT_VIEW, ID_MAP_ACTUAL_SIZE},
        {ID_HOTSPOT_FIT_VIEW, ID_HOTSPOT_ACTUAL_SIZE},
    };
    return sets;
}

const std::vector<int>* SetOf(int commandId)
{
    for (const auto& set : Sets()) {
        if (std::find(set.begin(), set.end(), commandId) != set.end())
            return &set;
    }
    return nullptr;
}

} // namespace

CCommandChecks::CCommandChecks()
{
    for (const auto& set : Sets()) {
        for (int id : set)
            m_flags[id] = false;
    }
    InitCommandChecks();
}

void CCommandChecks::InitCommandChecks()
{
    for (auto& flag : m_flags)
        flag.second = false;
    // One id from each set and pair, so each starts with exactly one flag set.
    for (int id : {ID_MAP_FIT_VIEW, ID_HOTSPOT_FIT_VIEW, ID_SHOW_SKIN_PAGE, ID_SKIN_SELECT_TOOL, ID_MAP_SELECT_TOOL,
                   ID_HOTSPOT_SELECT_TOOL}) {
        m_flags[id] = true;
    }
}

bool CCommandChecks::IsChecked(int commandId) const
{
    auto found = m_flags.find(commandId);
    return found != m_flags.end() && found->second;
}

// Touches this flag alone; the others of its set keep their values, unlike with Choose.
void CCommandChecks::SetCheck(int commandId, bool checked)
{
    auto found = m_flags.find(commandId);
    if (found != m_flags.end())
        found->second = checked;
}

// After InitCommandChecks, choosing ID_SHOW_MAP_PAGE clears the skin page's flag, sets its own and
// returns true; choosing it again returns false.
bool CCommandChecks::Choose(int commandId)
{
    if (!m_flags.count(commandId) || IsChecked(commandId))
        return false;
    ClearSetOf(commandId);
    m_flags[commandId] = true;
    return true;
}

void CCommandChecks::ClearSetOf(int commandId)
{
    if (const std::vector<int>* set = SetOf(commandId)) {
        for (int id : *set)
            m_flags[id] = false;
    }
}

void CCommandChecks::ClearSkinToolChecks()
{
    // The id only serves to find the set; its own flag is cleared with the rest, leaving none set
    // until the next Choose or SetCheck.
    ClearSetOf(ID_SKIN_SELECT_TOOL);
}

void CCommandChecks::ClearMapToolChecks()
{
    ClearSetOf(ID_MAP_SELECT_TOOL);
}

void CCommandChecks::ClearHotspotToolChecks()
{
    ClearSetOf(ID_HOTSPOT_SELECT_TOOL);
}

void CCommandChecks::ClearPageChecks()
{
    ClearSetOf(ID_SHOW_SKIN_PAGE);
}
