/*
 * Keeps one process-wide pointer that the setter replaces and the getter returns, without locking.
 */
#include "services/ApplicationServices.h"

namespace {

CMainWindowServices* g_mainWindowServices = nullptr;

} // namespace

void SetMainWindowServices(CMainWindowServices* services)
{
    g_mainWindowServices = services;
}

CMainWindowServices* GetMainWindowServices()
{
    return g_mainWindowServices;
}
