#pragma once

#include "surface/SelectTool.h"

#include <memory>
#include <vector>

class CTourPathTimeline;

// The tool of the tour-path keyframe canvas. A press moves the time cursor
// to the pointer, shows the view of that time of the row's path in the path
// viewer and selects the row's path; the selection stays in one row; a
// dropped keyframe goes to the first free cell of its row; a paste makes
// room for its copies; the right button opens menu 192; Enter plays the
// selected path; commands 32857 and 32858 add and delete keyframes and
// 32859 cuts.
class CPathEditTool : public CSelectTool {
public:
    CPathEditTool();
    ~CPathEditTool() override;

    void SetTimeline(CTourPathTimeline* timeline) { m_timeline = timeline; }

    void OnKeyUp(unsigned key) override;
    // Cut: the selection's copies go to the tool's own cut list and the
    // clipboard, then the selection is deleted (locked keyframes stay).
    void OnCmd32859() override;
    void OnCmd32858() override;
    void OnCmd32857() override;
    void OnRButtonDown(int x, int y) override;

    bool CanSelect(CDrawObject* object) override;
    void OnAfterLButtonDown(int x, int y) override;
    void OnAfterLButtonUp(int x, int y) override;
    void OnAfterMove() override;
    void OnAfterPaste(int x) override;
    void OnChanged() override;

    // The copies the last cut made.
    const std::vector<std::unique_ptr<CDrawObject>>& GetCutCopies() const { return m_cutCopies; }

private:
    CTourPathTimeline* m_timeline = nullptr;
    std::vector<std::unique_ptr<CDrawObject>> m_cutCopies;
    // Cleared while a right press runs the left press's handling, so that
    // the viewer keeps its view.
    bool m_click = true;
};
