#pragma once

#include "base/ScopedRegistration.h"
#include "services/MainWindowServices.h"

// Where model code finds the application's services: the application object
// installs itself at start-up, and tests install doubles. Not owned; null
// until set and after the application has cleared it. User-interface thread
// only.
void SetMainWindowServices(CMainWindowServices* services);
CMainWindowServices* GetMainWindowServices();

// Installs services for the life of the scope, then the previous ones.
using CScopedMainWindowServices =
    CScopedRegistration<CMainWindowServices, &GetMainWindowServices, &SetMainWindowServices>;
