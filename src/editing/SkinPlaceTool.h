#pragma once

#include "surface/PlaceTool.h"

#include <functional>

class CSkinElementVisitor;

// The skin page's place tool: each element placed is handed to the
// application's visitor (which notes that the skin now holds an element of
// a kind it may hold once), and the release after the placement runs what
// the page gave, which makes the select tool current again.
class CSkinPlaceTool : public CPlaceTool {
public:
    CSkinPlaceTool(CSkinElementVisitor& visitor, std::function<void()> placementDone)
        : m_visitor(visitor),
          m_placementDone(std::move(placementDone))
    {
    }

    void OnPlacementDone(int x, int y) override;
    void OnObjectPlaced(CDrawObject* object) override;

private:
    CSkinElementVisitor& m_visitor;
    std::function<void()> m_placementDone;
};
