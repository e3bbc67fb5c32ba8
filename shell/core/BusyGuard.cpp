/*
 * Keeps a workspace in model sync for one scope, ending it even when an exception leaves that
 * scope.
 */
#include "shell/core/BusyGuard.h"

#include "shell/core/WorkspaceSync.h"

CBusyGuard::CBusyGuard(CWorkspaceSync& workspace) : m_workspace(workspace)
{
    m_workspace.BeginModelSync();
}

CBusyGuard::~CBusyGuard()
{
    m_workspace.EndModelSync();
}
