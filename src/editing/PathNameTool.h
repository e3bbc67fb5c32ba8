#pragma once

#include "surface/SelectTool.h"

class CTourPathTimeline;

// The tool of the tour-path page's path-name column: exactly one path stays
// selected (a click elsewhere keeps it, Ctrl adds none); a double click
// selects every keyframe of the path; a paste adds a new path with copies
// of the copied path's keyframes; the right button opens menu 294; commands
// 32857 and 32858 add and delete a path.
class CPathNameTool : public CSelectTool {
public:
    void SetTimeline(CTourPathTimeline* timeline) { m_timeline = timeline; }

    void OnKeyUp(unsigned key) override {}
    void OnCmd32859() override {}
    void OnCmd32858() override;
    void OnCmd32857() override;
    void OnRButtonDown(int x, int y) override;

    bool CanMultiSelect() override { return false; }
    void ClearSelection() override {}
    // Selects the object when nothing is, else puts it in place of the
    // selected one.
    void AddToSelection(CDrawObject* object) override;
    void OnDoubleClickObject(int x, int y, CDrawObject* object) override;
    void OnChanged() override;
    void PasteAt(int x, int y) override;

private:
    CTourPathTimeline* m_timeline = nullptr;
};
