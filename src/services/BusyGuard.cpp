/*
 * Pairs one BeginModelSync with one EndModelSync over the guard's lifetime.
 */
#include "services/BusyGuard.h"

#include "services/WorkspaceSync.h"

CBusyGuard::CBusyGuard(CWorkspaceSync& workspace) : m_workspace(workspace)
{
    m_workspace.BeginModelSync();
}

CBusyGuard::~CBusyGuard()
{
    m_workspace.EndModelSync();
}
