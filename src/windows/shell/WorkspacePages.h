#pragma once

#include "editing/EditorPages.h"

#include <functional>

class CWorkspaceDlg;

// The page operations of the commands over the workspace that `workspace`
// gives (null while there is none, and then every operation does nothing).
// Operations of pages that are still empty placeholders do nothing either.
class CWorkspacePages : public CEditorPages {
public:
    explicit CWorkspacePages(std::function<CWorkspaceDlg*()> workspace) : m_workspace(std::move(workspace)) {}

    void ShowPage(int page) override;
    bool IsPageVisible(int page) const override;

    void SkinSelectTool() override;
    void SkinActivateSelectTool() override;
    void SkinPlaceButtonSet(int kind) override;
    void SkinRedraw() override;

    bool MapHasImage() const override;
    void MapSelectTool() override;
    void MapLoadImage() override;
    void MapRemoveImage() override;
    void MapFitView() override;
    void MapActualSize() override;

    void HotspotSelectTool() override;
    void HotspotFitView() override;
    void HotspotActualSize() override;

    void TourPathCommit() override;
    void TourPathPlaySelected() override;

private:
    // Runs the operation on the page when there is a workspace.
    template <class Page>
    void OnPage(Page& (CWorkspaceDlg::*page)(), void (Page::*operation)());

    std::function<CWorkspaceDlg*()> m_workspace;
};
