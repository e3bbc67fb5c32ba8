#pragma once

#include <functional>

class CCommandMap;
class CHotspotPage;

// The hotspot page's commands in the application's command map: the view
// modes 32871 and 32872 (a pair: the page is called only when the mode
// changes), the select tool 32873 and the four placing tools 32874 to
// 32877 (the tool's flag is set, the others of the set cleared, then the
// page installs the tool). Every one is enabled and checked by its flag.
// `page` answers the page (null while there is none: nothing happens); the
// flags are those of its document.
void RegisterHotspotToolCommands(CCommandMap& commands, std::function<CHotspotPage*()> page);
