#pragma once

#include <functional>

class CCommandMap;
class CHotspotPage;

// The hotspot page's tool commands in the application's command map: the
// select tool 32873 and the four placing tools 32874 to 32877 (the tool's
// flag is set, the others of the set cleared, then the page installs the
// tool), always enabled and checked by their flags. (The view modes are the
// application's command table's.)
// `page` answers the page (null while there is none: nothing happens); the
// flags are those of its document.
void RegisterHotspotToolCommands(CCommandMap& commands, std::function<CHotspotPage*()> page);
