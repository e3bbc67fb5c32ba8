#pragma once

#include "base/Size.h"
#include "surface/DefaultVisitor.h"

#include <optional>

class CDrawing;

// Tells the panorama viewer's element from the other elements of a skin:
// true for the viewer and the four scene hotspot kinds, false for every
// other kind.
class CViewerFindingVisitor : public CDefaultVisitor {
public:
    bool VisitThumbnail(CThumbnailElement&) override { return false; }
    bool VisitTextLinkSet(CTextLinkSetElement&) override { return false; }
    bool VisitStatusbar(CStatusbarElement&) override { return false; }
    bool VisitSceneDescription(CSceneDescriptionElement&) override { return false; }
    bool VisitMap(CMapElement&) override { return false; }
    bool VisitListbox(CListboxElement&) override { return false; }
    bool VisitLabelSet(CLabelSetElement&) override { return false; }
    bool VisitImageSet(CImageSetElement&) override { return false; }
    bool VisitCombobox(CComboboxElement&) override { return false; }
    bool VisitWindow(CWindowElement&) override { return false; }
    bool VisitButtonSet(CButtonSetElement&) override { return false; }
    bool VisitAgentInfo(CAgentInfoElement&) override { return false; }
};

// The size of the first object of the skin drawing that the visitor answers
// true for: the tour's viewer. None when the skin has no viewer.
std::optional<CSize> FindSkinViewerSize(const CDrawing& skin);
