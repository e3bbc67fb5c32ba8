/*
 * Stands in for the editor's pages so that a test can compare what the commands did as a list of
 * texts. Actions append to `calls`, while the two queries answer from plain fields and leave no
 * entry.
 */
#pragma once

// The page operations of the commands, recorded in order as short texts
// ("show 7", "skin select", "map fit"); the map's picture is set by the
// test.
#include "editing/EditorPages.h"

#include <string>
#include <vector>

class CEditorPagesRecorder : public CEditorPages {
public:
    void ShowPage(int page) override
    {
        Record("show " + std::to_string(page));
        // Kept as well as recorded, so that a later IsPageVisible agrees: after ShowPage(7) it
        // holds for 7 alone.
        visiblePage = page;
    }
    bool IsPageVisible(int page) const override { return page == visiblePage; }
    void SkinSelectTool() override { Record("skin select"); }
    void SkinActivateSelectTool() override { Record("skin activate select"); }
    void SkinPlaceButtonSet(int kind) override { Record("skin button set " + std::to_string(kind)); }
    void SkinRedraw() override { Record("skin redraw"); }
    bool MapHasImage() const override { return mapImage; }
    void MapSelectTool() override { Record("map select"); }
    // Neither loading nor removing touches `mapImage`; a test that needs MapHasImage to change
    // sets the field itself.
    void MapLoadImage() override { Record("map load"); }
    void MapRemoveImage() override { Record("map remove"); }
    void MapFitView() override { Record("map fit"); }
    void MapActualSize() override { Record("map actual"); }
    void HotspotSelectTool() override { Record("hotspot select"); }
    void HotspotFitView() override { Record("hotspot fit"); }
    void HotspotActualSize() override { Record("hotspot actual"); }
    void TourPathCommit() override { Record("paths commit"); }
    void TourPathPlaySelected() override { Record("paths play"); }

    std::vector<std::string> calls;
    bool mapImage = false;
    // The skin page counts as visible until the first ShowPage.
    int visiblePage = kSkinPage;

private:
    void Record(const std::string& call) { calls.push_back(call); }
};
