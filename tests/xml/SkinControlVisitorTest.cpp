/*
 * Tests the walks that hand the controls of a skin element to a visitor. Entry parses a small
 * document and returns its one SkinElement, and CNoteVisitor records the handlers called as
 * "Kind=text". The tests compare these notes for the walk that stops at the first control and the
 * walk that visits each one, in the default order and in one passed in.
 */
#include "xml/SkinControlVisitor.h"
#include "tests/xml/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Notes each handler called, with the text of the control it was given,
// so that a note shows the kind and the element the handler was bound to.
class CNoteVisitor final : public CSkinControlVisitor {
public:
    std::string notes;

// Generates one handler for each kind in SkinControlKinds.inc. Because of override, a handler
// whose name or parameter type differs from the base class fails the build. Notes are joined by a
// blank, as in "Listbox=l Combobox=c".
#define QM_SKIN_CONTROL(El, T)                                                                                         \
    void Visit##El(T& control) override                                                                                \
    {                                                                                                                  \
        notes += std::string(notes.empty() ? "" : " ") + #El "=" + control.GetDomNode().GetText();                     \
    }
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
};

// The root is a temporary that is gone once the function returns, so the tests rely on the
// returned handle staying usable without it.
CSkinElementType Entry(const std::string& children)
{
    return CProjectRootType(ParseText("<VirtualTour><Skin><SkinElement>" + children +
                                      "</SkinElement></Skin>"
                                      "</VirtualTour>"))
        .GetSkin()
        .GetSkinElementAt(0);
}

// The schema order with the list box moved behind the combo box.
constexpr CSkinControlOrder kComboFirst{
    ESkinControlKind::Window,      ESkinControlKind::Viewer,           ESkinControlKind::Map,
    ESkinControlKind::ImageSet,    ESkinControlKind::Combobox,         ESkinControlKind::Listbox,
    ESkinControlKind::ButtonSet,   ESkinControlKind::Thumbnail,        ESkinControlKind::AgentInfo,
    ESkinControlKind::TextLinkSet, ESkinControlKind::SceneDescription, ESkinControlKind::Statusbar,
    ESkinControlKind::LabelSet};

} // namespace

// Every kind reaches its own handler, given the entry's element of that kind.
TEST(SkinControlVisitor, EachKindReachesItsHandler)
{
    struct Case {
        const char* element;
        const char* note;
    };
    const Case cases[] = {
        {"Window", "Window=w"},
        {"Viewer", "Viewer=w"},
        {"Map", "Map=w"},
        {"ImageSet", "ImageSet=w"},
        {"Listbox", "Listbox=w"},
        {"Combobox", "Combobox=w"},
        {"ButtonSet", "ButtonSet=w"},
        {"Thumbnail", "Thumbnail=w"},
        {"AgentInfo", "AgentInfo=w"},
        {"TextLinkSet", "TextLinkSet=w"},
        {"SceneDescription", "SceneDescription=w"},
        {"Statusbar", "Statusbar=w"},
        {"LabelSet", "LabelSet=w"},
    };
    // Adding a kind breaks the build here until the table has a case for it.
    static_assert(std::size(cases) == kSkinControlKindCount);
    for (const Case& c : cases) {
        const std::string element = c.element;
        // The unrelated element comes first, so a walk that simply took the first child would be
        // noticed. The differing texts, x and w, show which element the handler was bound to.
        const CSkinElementType entry = Entry("<Other>x</Other><" + element + ">w</" + element + ">");
        CNoteVisitor first;
        EXPECT_TRUE(VisitFirstSkinControl(entry, first)) << element;
        EXPECT_EQ(first.notes, c.note);
        // Notes accumulate, so each walk gets a fresh visitor.
        CNoteVisitor each;
        VisitEachSkinControl(entry, each);
        EXPECT_EQ(each.notes, c.note);
    }
}

// The walks take the order they are given; a kind held twice, or not at
// all, is not held.
TEST(SkinControlVisitor, WalksFollowTheirOrderAndSkipKindsNotHeldOnce)
{
    // One flag serves both orders: the order decides which control comes first, not whether there
    // is one.
    struct Case {
        const char* children;
        bool any;
        const char* firstInSchemaOrder;
        const char* firstComboFirst;
        const char* eachInSchemaOrder;
        const char* eachComboFirst;
    };
    // The walk's order counts, not the document's: with LabelSet written before Window, Window is
    // still visited first. A kind held twice drops out without ending the walk, so Listbox,
    // Combobox, Listbox leaves just "Combobox=c".
    const Case cases[] = {
        {"", false, "", "", "", ""},
        {"<Combobox>c</Combobox><Listbox>l</Listbox>", true, "Listbox=l", "Combobox=c", "Listbox=l Combobox=c",
         "Combobox=c Listbox=l"},
        {"<LabelSet>a</LabelSet><Window>b</Window>", true, "Window=b", "Window=b", "Window=b LabelSet=a",
         "Window=b LabelSet=a"},
        {"<Listbox>1</Listbox><Listbox>2</Listbox>", false, "", "", "", ""},
        {"<Listbox>1</Listbox><Combobox>c</Combobox><Listbox>2</Listbox>", true, "Combobox=c", "Combobox=c",
         "Combobox=c", "Combobox=c"},
    };
    for (const Case& c : cases) {
        const CSkinElementType entry = Entry(c.children);
        CNoteVisitor schemaFirst;
        CNoteVisitor comboFirst;
        EXPECT_EQ(VisitFirstSkinControl(entry, schemaFirst), c.any) << c.children;
        EXPECT_EQ(VisitFirstSkinControl(entry, comboFirst, kComboFirst), c.any) << c.children;
        EXPECT_EQ(schemaFirst.notes, c.firstInSchemaOrder) << c.children;
        EXPECT_EQ(comboFirst.notes, c.firstComboFirst) << c.children;
        CNoteVisitor schemaEach;
        CNoteVisitor comboEach;
        VisitEachSkinControl(entry, schemaEach);
        VisitEachSkinControl(entry, comboEach, kComboFirst);
        EXPECT_EQ(schemaEach.notes, c.eachInSchemaOrder) << c.children;
        EXPECT_EQ(comboEach.notes, c.eachComboFirst) << c.children;
    }
    // Empty elements are held too; what decides is that there is exactly one of the kind.
    EXPECT_FALSE(HoldsSkinControl(Entry("<Listbox/><Listbox/>"), ESkinControlKind::Listbox));
    EXPECT_TRUE(HoldsSkinControl(Entry("<Listbox/>"), ESkinControlKind::Listbox));
}
