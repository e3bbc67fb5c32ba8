#pragma once

#include "base/ScopedRegistration.h"

class CPropertyPanelInterface;

// The one property inspector that the drawables of the editor pages fill.
// The application sets it once its panel exists (tests set their own); null
// until then, and the drawables then build no rows. Not owned. Used on the
// user-interface thread only.
void SetCurrentPropertyPanel(CPropertyPanelInterface* panel);
CPropertyPanelInterface* GetCurrentPropertyPanel();

// Installs a panel for the life of the scope, then the previous one.
using CScopedCurrentPropertyPanel =
    CScopedRegistration<CPropertyPanelInterface, &GetCurrentPropertyPanel, &SetCurrentPropertyPanel>;
