/*
 * Holds two process-wide pointers, null until set; SetSkinEnvironment replaces both, so changing
 * one means passing the other again.
 */
#include "skin/SkinEnvironment.h"

namespace {

CTourProject* g_project = nullptr;
const CWindowElement* g_window = nullptr;

} // namespace

void SetSkinEnvironment(CTourProject* project, const CWindowElement* window)
{
    g_project = project;
    g_window = window;
}

CTourProject* GetSkinProject()
{
    return g_project;
}

const CWindowElement* GetSkinWindow()
{
    return g_window;
}
