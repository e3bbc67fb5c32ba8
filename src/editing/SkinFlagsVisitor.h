#pragma once

#include "surface/DefaultVisitor.h"

class CSingleInstanceVisitor;
struct CSkinElementFlags;

// The application's element visitor: handed every skin element placed or
// deleted, it inverts the skin-has flag of an element of a kind that a skin
// holds once (so placing sets the flag and deleting clears it) and answers
// the flag; for the kinds a skin may hold many of, and for the window, it
// answers as the single-instance visitor does. Scene hotspots answer true.
class CSkinFlagsVisitor : public CDefaultVisitor {
public:
    CSkinFlagsVisitor(CSingleInstanceVisitor& singleInstance, CSkinElementFlags& flags)
        : m_singleInstance(singleInstance),
          m_flags(flags)
    {
    }

    bool VisitViewer(CViewerElement& element) override;
    bool VisitThumbnail(CThumbnailElement& element) override;
    bool VisitTextLinkSet(CTextLinkSetElement& element) override;
    bool VisitStatusbar(CStatusbarElement& element) override;
    bool VisitSceneDescription(CSceneDescriptionElement& element) override;
    bool VisitMap(CMapElement& element) override;
    bool VisitListbox(CListboxElement& element) override;
    bool VisitLabelSet(CLabelSetElement& element) override;
    bool VisitImageSet(CImageSetElement& element) override;
    bool VisitCombobox(CComboboxElement& element) override;
    bool VisitWindow(CWindowElement& element) override;
    bool VisitButtonSet(CButtonSetElement& element) override;
    bool VisitAgentInfo(CAgentInfoElement& element) override;

private:
    // Inverts `flag` when the element is of a single-instance kind.
    static bool Toggle(bool singleInstance, bool& flag);

    CSingleInstanceVisitor& m_singleInstance;
    CSkinElementFlags& m_flags;
};
