#pragma once

#include <functional>

class CCommandChecks;
class CCommandMap;
class CWorkspaceDlg;

// The page commands of the application's command map. Each clears the page
// check flags, sets its own and shows its page in the workspace (when there
// is one); its update handler checks it by its flag. The scene pages and
// the publish page are enabled only while the project has scenes.
void RegisterPageCommands(CCommandMap& commands, CCommandChecks& checks, std::function<CWorkspaceDlg*()> workspace,
                          std::function<bool()> hasScenes);
