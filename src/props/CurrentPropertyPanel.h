#pragma once

class CPropertyPanelInterface;

// The one property inspector that the drawables of the editor pages fill.
// The application sets it once its panel exists (tests set their own); null
// until then, and the drawables then build no rows. Not owned. Used on the
// user-interface thread only.
void SetCurrentPropertyPanel(CPropertyPanelInterface* panel);
CPropertyPanelInterface* GetCurrentPropertyPanel();
