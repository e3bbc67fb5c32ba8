#pragma once

// What model code needs of the workspace around saving and publishing: the
// pages store their edits and the design views drop their fit scale at the
// beginning, and restore it at the end. The workspace implements it; tests
// use a double.
class CWorkspaceSync {
public:
    virtual void BeginModelSync() = 0;
    virtual void EndModelSync() = 0;
    virtual ~CWorkspaceSync() = default;
};
