#pragma once

#include <map>

// The check flags of the tool, view-mode and page commands, which the update
// handlers show on menus and tool bars. They come in four sets (skin tools,
// map tools, hotspot tools, pages) and two pairs (the view modes of the map
// and of the hotspot page); within a set or pair one flag is set by
// choosing its command.
class CCommandChecks {
public:
    // As InitCommandChecks leaves them.
    CCommandChecks();

    // The fit view modes, the skin page and the three select tools set,
    // every other flag cleared.
    void InitCommandChecks();

    // False for a command without a flag.
    bool IsChecked(int commandId) const;
    void SetCheck(int commandId, bool checked);

    // Clears the other flags of the command's set or pair and sets its own.
    // Returns false, changing nothing, when its own flag was already set.
    // A command without a flag changes nothing.
    bool Choose(int commandId);

    void ClearSkinToolChecks();
    void ClearMapToolChecks();
    void ClearHotspotToolChecks();
    void ClearPageChecks();

private:
    void ClearSetOf(int commandId);

    std::map<int, bool> m_flags; // one entry per command with a flag
};
