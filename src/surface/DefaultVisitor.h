/*
 * Gives each handler here a body that ignores its element and returns true, so that a derived
 * visitor overrides just the kinds it cares about. That true reaches the caller of an element's
 * Accept, whereas the base Accept answers false without calling a handler.
 */
#pragma once

#include "surface/SkinElementVisitor.h"

// Answers true for every kind; the base of visitors that answer only a few
// kinds differently.
class CDefaultVisitor : public CSkinElementVisitor {
public:
    // An overriding handler must keep the exact non-const reference parameter; marked override, a
    // mismatch fails to compile instead of leaving this default in force.
    bool VisitSceneUrlHotspot(CSceneUrlHotspot&) override { return true; }
    bool VisitSceneTourHotspot(CSceneTourHotspot&) override { return true; }
    bool VisitSceneSoundHotspot(CSceneSoundHotspot&) override { return true; }
    bool VisitSceneImageHotspot(CSceneImageHotspot&) override { return true; }
    bool VisitViewer(CViewerElement&) override { return true; }
    bool VisitThumbnail(CThumbnailElement&) override { return true; }
    bool VisitTextLinkSet(CTextLinkSetElement&) override { return true; }
    bool VisitStatusbar(CStatusbarElement&) override { return true; }
    bool VisitSceneDescription(CSceneDescriptionElement&) override { return true; }
    bool VisitMap(CMapElement&) override { return true; }
    bool VisitListbox(CListboxElement&) override { return true; }
    bool VisitLabelSet(CLabelSetElement&) override { return true; }
    bool VisitImageSet(CImageSetElement&) override { return true; }
    bool VisitCombobox(CComboboxElement&) override { return true; }
    bool VisitWindow(CWindowElement&) override { return true; }
    bool VisitButtonSet(CButtonSetElement&) override { return true; }
    bool VisitAgentInfo(CAgentInfoElement&) override { return true; }
};
