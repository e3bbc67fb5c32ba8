#pragma once

class CSceneUrlHotspot;
class CSceneTourHotspot;
class CSceneSoundHotspot;
class CSceneImageHotspot;
class CViewerElement;
class CThumbnailElement;
class CTextLinkSetElement;
class CStatusbarElement;
class CSceneDescriptionElement;
class CMapElement;
class CListboxElement;
class CLabelSetElement;
class CImageSetElement;
class CComboboxElement;
class CWindowElement;
class CButtonSetElement;
class CAgentInfoElement;

// One handler per scene-hotspot kind and per skin-element kind: a drawable's
// Accept calls the handler of its kind with itself and answers the handler's
// answer, so that code asks a drawable's kind without testing types.
class CSkinElementVisitor {
public:
    virtual bool VisitSceneUrlHotspot(CSceneUrlHotspot& hotspot) = 0;
    virtual bool VisitSceneTourHotspot(CSceneTourHotspot& hotspot) = 0;
    virtual bool VisitSceneSoundHotspot(CSceneSoundHotspot& hotspot) = 0;
    virtual bool VisitSceneImageHotspot(CSceneImageHotspot& hotspot) = 0;
    virtual bool VisitViewer(CViewerElement& element) = 0;
    virtual bool VisitThumbnail(CThumbnailElement& element) = 0;
    virtual bool VisitTextLinkSet(CTextLinkSetElement& element) = 0;
    virtual bool VisitStatusbar(CStatusbarElement& element) = 0;
    virtual bool VisitSceneDescription(CSceneDescriptionElement& element) = 0;
    virtual bool VisitMap(CMapElement& element) = 0;
    virtual bool VisitListbox(CListboxElement& element) = 0;
    virtual bool VisitLabelSet(CLabelSetElement& element) = 0;
    virtual bool VisitImageSet(CImageSetElement& element) = 0;
    virtual bool VisitCombobox(CComboboxElement& element) = 0;
    virtual bool VisitWindow(CWindowElement& element) = 0;
    virtual bool VisitButtonSet(CButtonSetElement& element) = 0;
    virtual bool VisitAgentInfo(CAgentInfoElement& element) = 0;
    virtual ~CSkinElementVisitor() = default;
};
