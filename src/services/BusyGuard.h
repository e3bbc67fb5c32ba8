#pragma once

class CWorkspaceSync;

// Brackets saving and publishing: BeginModelSync of the workspace when made,
// EndModelSync when destroyed, also on an exception.
class CBusyGuard {
public:
    explicit CBusyGuard(CWorkspaceSync& workspace);
    virtual ~CBusyGuard();
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;

private:
    CWorkspaceSync& m_workspace;
};
