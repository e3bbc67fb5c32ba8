#pragma once

#include "projectfiles/SkinElementFlags.h"

#include <functional>

class CCommandChecks;
class CCommandMap;
class CSkinPage;

// The skin tool commands of the application's command map (32771 to
// 32809). The select command makes the page's select tool current; each
// element or button kind's command installs the page's place tool with
// that kind (a button kind advances its number at once); then the command
// clears the skin tool flags and sets its own. Their update handlers check
// each tool by its flag and disable the placing of a kind that a skin holds
// once while the skin holds one. Command 32772 does nothing and is always
// disabled; 32778 has only its update handler.
void RegisterSkinToolCommands(CCommandMap& commands, CCommandChecks& checks, std::function<CSkinPage*()> page,
                              std::function<CSkinElementFlags()> skinHolds);
