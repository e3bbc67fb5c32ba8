#pragma once

// The numbers of the workspace's eight pages, as its page switch takes them.
struct CWorkspacePageNumbers {
    static constexpr int kSceneViewPage = 1;
    static constexpr int kTourPathPage = 2;
    static constexpr int kHotspotPage = 3;
    static constexpr int kMapPage = 4;
    static constexpr int kPreviewPage = 5;
    static constexpr int kPublishPage = 6;
    static constexpr int kSceneListPage = 7;
    static constexpr int kSkinPage = 8;
};
