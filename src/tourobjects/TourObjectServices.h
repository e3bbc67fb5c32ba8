#pragma once

#include "base/ScopedRegistration.h"

// The registrations through which the tour objects reach the pages that
// edit them: the pages set themselves and their property panels when their
// dialogs are initialised. Every pointer may be null (not yet set, or in
// tests), and the objects then skip what needs it. Used on the
// user-interface thread only; nothing here is owned. (The project is no
// registration: each object is given the one it belongs to.)

class CHotspotEditor;
class CPropertyPanelInterface;
class CTourPathEditor;

void SetTourPathEditor(CTourPathEditor* editor);
CTourPathEditor* GetTourPathEditor();

void SetHotspotEditor(CHotspotEditor* editor);
CHotspotEditor* GetHotspotEditor();

// The panels into which map hotspots (set by the map page) and scene
// hotspots (set by the hotspot page) put their rows.
void SetMapPropertyPanel(CPropertyPanelInterface* panel);
CPropertyPanelInterface* GetMapPropertyPanel();
void SetHotspotPropertyPanel(CPropertyPanelInterface* panel);
CPropertyPanelInterface* GetHotspotPropertyPanel();

// Each registers its object for the life of the scope, then the previous
// one.
using CScopedTourPathEditor = CScopedRegistration<CTourPathEditor, &GetTourPathEditor, &SetTourPathEditor>;
using CScopedHotspotEditor = CScopedRegistration<CHotspotEditor, &GetHotspotEditor, &SetHotspotEditor>;
using CScopedMapPropertyPanel =
    CScopedRegistration<CPropertyPanelInterface, &GetMapPropertyPanel, &SetMapPropertyPanel>;
using CScopedHotspotPropertyPanel =
    CScopedRegistration<CPropertyPanelInterface, &GetHotspotPropertyPanel, &SetHotspotPropertyPanel>;
