#pragma once

// A change to the selection's property rows that has been typed but not yet
// committed: the open editor of the property grid. The design surface
// commits it before a press on the canvas can change the selection, since
// the toolkit does not fix whether the editor loses the focus before or
// after the press arrives.
class CPendingEdit {
public:
    virtual ~CPendingEdit() = default;

    virtual void CommitPendingEdit() = 0;
};
