#pragma once

#include <functional>

class CCommandMap;
class CMapPage;

// The map page's tool commands in the application's command map: the
// select tool 32866 and the placing tools 32867 to 32870 and 32889 (the
// tool's flag is set, the others of the set cleared, then the page installs
// the tool), enabled only while the page has a map picture and checked by
// their flags. (The picture and view-mode commands are the application's
// command table's.) `page` answers the page (null while there is none:
// nothing happens); the flags are those of its document.
void RegisterMapToolCommands(CCommandMap& commands, std::function<CMapPage*()> page);
