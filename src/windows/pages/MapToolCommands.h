#pragma once

#include <functional>

class CCommandMap;
class CMapPage;

// The map page's commands in the application's command map: loading the
// map picture (32862, always enabled, no flag) and removing it (32863),
// the view modes 32864 and 32865 (a pair: the page is called only when the
// mode changes), the select tool 32866 and the placing tools 32867 to
// 32870 and 32889 (the tool's flag is set, the others of the set cleared,
// then the page installs the tool). All but 32862 are enabled only while
// the page has a map picture, and checked by their flags. `page` answers
// the page (null while there is none: nothing happens); the flags are
// those of its document.
void RegisterMapToolCommands(CCommandMap& commands, std::function<CMapPage*()> page);
