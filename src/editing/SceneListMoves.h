#pragma once

#include <optional>
#include <vector>

class CScenePageServices;
class CTourProject;

// The scene list page's Up, Down and Delete over the project's scene array.
// Row i of the page's list is scene i of the array; `selected` holds the
// selected rows in ascending order. Each answers the rows to select
// afterwards, or nothing when it changed nothing and the details stay as
// they are.

// Each selected scene goes one row up; nothing moves when row 0 is
// selected. With nothing selected nothing moves, but the answer is the empty
// selection (the details are shown again).
std::optional<std::vector<int>> MoveScenesUp(CTourProject& project, const std::vector<int>& selected);
// Each selected scene goes one row down, the last first; nothing moves when
// the last row is selected or nothing is.
std::optional<std::vector<int>> MoveScenesDown(CTourProject& project, const std::vector<int>& selected);

// Destroys the selected scenes. When a keyframe of a tour path shows one of
// them, the author is asked first (caption 62757, text 62758, No the
// default), and No destroys nothing. Before its record goes, each scene is
// released by the hotspot page and its keyframes are removed; the scene
// panes are then out of step. The answer holds the one row that follows the
// deleted block, when there is one: selection by the old row numbers would
// land on scenes nobody chose.
std::optional<std::vector<int>> DeleteScenes(CTourProject& project, const std::vector<int>& selected,
                                             CScenePageServices& pages);
