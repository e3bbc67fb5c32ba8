/*
 * Moves and deletes selected rows directly in the project's scene array and works out the
 * selection that should follow. All three operations rely on the ascending order of the selection,
 * both for their boundary checks and for the order of their steps. Deleting also involves the
 * other pages, which must let go of a scene before its record is destroyed.
 */
#include "editing/SceneListMoves.h"

#include "editing/SceneListStringIds.h"
#include "editing/ScenePageServices.h"
#include "services/MessageBoxes.h"
#include "tourproject/TourProject.h"

#include <algorithm>
#include <ranges>

namespace {

bool AnySceneUsed(const CTourProject& project, const std::vector<int>& selected, CScenePageServices& pages)
{
    return std::ranges::any_of(selected, [&](int row) {
        const CSceneRecord* scene = project.GetSceneAt(row);
        return scene && pages.IsSceneUsed(scene->imagePath);
    });
}

} // namespace

std::optional<std::vector<int>> MoveScenesUp(CTourProject& project, const std::vector<int>& selected)
{
    if (selected.empty()) {
        return std::vector<int>{};
    }
    // In ascending order, the first row alone decides whether the block can move.
    if (selected.front() <= 0) {
        return std::nullopt;
    }
    std::vector<int> moved;
    // Lowest row first: with scenes a, b, c and rows 1 and 2 selected, the swaps give b, a, c and
    // then b, c, a.
    for (int row : selected) {
        project.SwapScenes(row - 1, row);
        moved.push_back(row - 1);
    }
    return moved;
}

std::optional<std::vector<int>> MoveScenesDown(CTourProject& project, const std::vector<int>& selected)
{
    // The empty test comes first because back() on an empty vector is undefined.
    if (selected.empty() || selected.back() >= project.GetSceneCount() - 1) {
        return std::nullopt;
    }
    std::vector<int> moved;
    // Going upwards from the last row keeps a swap from carrying along a scene already moved.
    for (int row : std::views::reverse(selected)) {
        project.SwapScenes(row, row + 1);
        // Inserting at the front restores ascending order for the answer.
        moved.insert(moved.begin(), row + 1);
    }
    return moved;
}

std::optional<std::vector<int>> DeleteScenes(CTourProject& project, const std::vector<int>& selected,
                                             CScenePageServices& pages)
{
    if (selected.empty()) {
        return std::nullopt;
    }
    if (AnySceneUsed(project, selected, pages) &&
        ShowMessageBox(IDS_DELETE_SCENES_CAPTION, IDS_DELETE_USED_SCENES,
                       mb::ICONQUESTION | mb::YESNO | mb::DEFBUTTON2) != IDYES) {
        return std::nullopt;
    }
    int deleted = 0;
    for (int row : selected) {
        // Each removal shifts later scenes down by one, so the old row number is corrected by the
        // count so far.
        const int index = row - deleted;
        const CSceneRecord* scene = project.GetSceneAt(index);
        if (!scene) {
            continue;
        }
        // A copy, because the record holding the original is destroyed below while the path is
        // still needed by the page calls.
        const CString imagePath = scene->imagePath;
        pages.ReleaseScene(imagePath);
        pages.RemoveSceneFrames(imagePath);
        project.RemoveSceneAt(index);
        ++deleted;
    }
    pages.MarkScenePanesStale();
    // Deleting rows 1 and 3 of five gives 3 - 2 + 1 = 2, the new place of old row 4.
    const int follower = selected.back() - deleted + 1;
    if (follower < project.GetSceneCount()) {
        return std::vector<int>{follower};
    }
    return std::vector<int>{};
}
