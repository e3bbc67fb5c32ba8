#pragma once

// The application's return to a page's select tool: its tool check flag
// and the page's select tool current again. The skin page asks for it after
// each element placed; the map and hotspot pages clear their tool flags
// and ask for it after each hotspot placed.
class CToolSelector {
public:
    virtual ~CToolSelector() = default;

    virtual void SelectSkinTool() = 0;
    virtual void SelectMapTool() = 0;
    virtual void SelectHotspotTool() = 0;
};
