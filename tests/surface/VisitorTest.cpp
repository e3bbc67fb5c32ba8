/*
 * Checks how three visitors answer for the different kinds of drawable, with empty classes in
 * place of the real kinds. Accept on a kind calls the one handler that belongs to it, and the
 * boolean returned there travels back as Accept's answer. The first test compares these answers
 * with a table; the second covers an object that has no handler.
 */
#include "surface/DefaultVisitor.h"
#include "surface/LinkVisitor.h"
#include "surface/SingleInstanceVisitor.h"
#include "surface/SkinElement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Stand-ins for the kinds of the higher layers, each accepting a visitor the
// way the real kinds do: by calling the handler of its kind with itself.
#define QM_VISITABLE(Kind, Handler)                                                                                    \
    class Kind : public CSkinElement {                                                                                 \
    public:                                                                                                            \
        bool Accept(CSkinElementVisitor& visitor) override { return visitor.Handler(*this); }                          \
    };
// These classes stay outside the unnamed namespace because the handlers take the kinds by these
// global names, and *this would not bind to a parameter of another type. Including a header that
// defines one of the real kinds would clash with its definition here.
QM_VISITABLE(CSceneUrlHotspot, VisitSceneUrlHotspot)
QM_VISITABLE(CSceneTourHotspot, VisitSceneTourHotspot)
QM_VISITABLE(CSceneSoundHotspot, VisitSceneSoundHotspot)
QM_VISITABLE(CSceneImageHotspot, VisitSceneImageHotspot)
QM_VISITABLE(CViewerElement, VisitViewer)
QM_VISITABLE(CThumbnailElement, VisitThumbnail)
QM_VISITABLE(CTextLinkSetElement, VisitTextLinkSet)
QM_VISITABLE(CStatusbarElement, VisitStatusbar)
QM_VISITABLE(CSceneDescriptionElement, VisitSceneDescription)
QM_VISITABLE(CMapElement, VisitMap)
QM_VISITABLE(CListboxElement, VisitListbox)
QM_VISITABLE(CLabelSetElement, VisitLabelSet)
QM_VISITABLE(CImageSetElement, VisitImageSet)
QM_VISITABLE(CComboboxElement, VisitCombobox)
QM_VISITABLE(CWindowElement, VisitWindow)
QM_VISITABLE(CButtonSetElement, VisitButtonSet)
QM_VISITABLE(CAgentInfoElement, VisitAgentInfo)
#undef QM_VISITABLE

namespace {

// A kind without a handler, such as a map hotspot.
class CMapHotspotStandIn : public CDrawObject {};

// Counts every handler call.
class CCountingVisitor : public CDefaultVisitor {
public:
    // Only the two handlers overridden here raise the count; other kinds get the answer of
    // CDefaultVisitor and leave it alone.
    bool VisitViewer(CViewerElement& element) override
    {
        ++calls;
        return true;
    }
    bool VisitSceneUrlHotspot(CSceneUrlHotspot& hotspot) override
    {
        ++calls;
        return true;
    }
    int calls = 0;
};

// One table row: how to create a kind, and the answers expected from the single-instance and link
// visitors.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<CDrawObject>()> make;
    bool singleInstance;
    bool link;
};

// Gives the factories of different classes one signature, so that they fit the same std::function
// type in the table.
template <class T>
std::unique_ptr<CDrawObject> Make()
{
    return std::make_unique<T>();
}

} // namespace

TEST(Visitors, AnswerPerKind)
{
    const Kind kinds[] = {
        {"scene URL hotspot", Make<CSceneUrlHotspot>, true, false},
        {"scene tour hotspot", Make<CSceneTourHotspot>, true, false},
        {"scene sound hotspot", Make<CSceneSoundHotspot>, true, false},
        {"scene image hotspot", Make<CSceneImageHotspot>, true, true},
        {"viewer", Make<CViewerElement>, true, true},
        {"thumbnail", Make<CThumbnailElement>, true, true},
        {"text link set", Make<CTextLinkSetElement>, false, true},
        {"status bar", Make<CStatusbarElement>, true, true},
        {"scene description", Make<CSceneDescriptionElement>, true, true},
        {"map", Make<CMapElement>, true, true},
        {"list box", Make<CListboxElement>, true, true},
        {"label set", Make<CLabelSetElement>, false, true},
        {"image set", Make<CImageSetElement>, false, true},
        {"combo box", Make<CComboboxElement>, true, true},
        {"window", Make<CWindowElement>, true, true},
        {"button set", Make<CButtonSetElement>, false, true},
        {"agent info", Make<CAgentInfoElement>, true, true},
    };
    CDefaultVisitor all;
    CSingleInstanceVisitor single;
    CLinkVisitor link;
    // The visitors are shared by all rows, so an answer must not depend on the kinds visited
    // before. The four sets answer false to the single-instance visitor, the URL, tour and sound
    // hotspots to the link visitor, and no kind to both.
    for (const Kind& kind : kinds) {
        std::unique_ptr<CDrawObject> object = kind.make();
        EXPECT_TRUE(object->Accept(all)) << kind.name;
        EXPECT_EQ(object->Accept(single), kind.singleInstance) << kind.name;
        EXPECT_EQ(object->Accept(link), kind.link) << kind.name;
    }
}

TEST(Visitors, KindWithoutHandlerAnswersFalseAndCallsNothing)
{
    CMapHotspotStandIn mapHotspot;
    CCountingVisitor counting;
    CDefaultVisitor all;
    EXPECT_FALSE(mapHotspot.Accept(counting));
    EXPECT_FALSE(mapHotspot.Accept(all));
    EXPECT_EQ(counting.calls, 0);
    // A kind with a handler does raise the counter, which gives the zero above its meaning.
    CViewerElement viewer;
    EXPECT_TRUE(viewer.Accept(counting));
    EXPECT_EQ(counting.calls, 1);
}
