/*
 * Pins down how the typed accessors find, change and share the elements of an XML tree. Objects
 * come either from parsed text or from default construction, which places a scratch element in a
 * common fragment until the object is added somewhere. Typed objects act as handles: copies and
 * repeated lookups reach the same node, and adding an object moves its content and points the
 * handle at the new element. Results are mostly checked through DomOutline, which shows names,
 * texts and nesting in document order.
 */
#include "tests/xml/TestSchema.h"
#include "tests/xml/XmlTestSupport.h"
#include "xml/DomError.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Parses the text and binds the root object to the resulting document, so the tests start from a
// tree that was read and not built.
CTestRootType Loaded(const std::string& xml)
{
    return CTestRootType(ParseText(xml));
}

// The result of reading Name at an index: its text, or "!" and the error.
std::string NameAt(const CTestRootType& root, int index)
{
    try {
        return root.GetNameAt(index).ToString();
    } catch (const CXmlException& error) {
        return std::string("!") + error.what();
    }
}

} // namespace

// Reads by index and counts from the same rows, so the two must agree on which children are
// matches. The error depends on the number of matches, not on the index alone: -1 gives "Not
// found" when there are none, but "Index out of range" when there are two.
TEST(Accessors, MatchByExactNameWithoutNamespace)
{
    struct Case {
        const char* xml;
        int index;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"<Root/>", 0, 0, "!Not found"},
        {"<Root/>", -1, 0, "!Not found"},
        {"<Root><Other>a</Other></Root>", 0, 0, "!Not found"},
        {"<Root><Name>a</Name><Name>b</Name></Root>", 0, 2, "a"},
        {"<Root><Name>a</Name><Name>b</Name></Root>", 1, 2, "b"},
        {"<Root><Name>a</Name><Name>b</Name></Root>", 2, 2, "!Index out of range"},
        {"<Root><Name>a</Name><Name>b</Name></Root>", -1, 2, "!Index out of range"},
        // Case counts; a namespace or a prefix never matches.
        {"<Root><name>a</name><NAME>b</NAME></Root>", 0, 0, "!Not found"},
        {"<Root><Name xmlns='urn:x'>a</Name></Root>", 0, 0, "!Not found"},
        {"<Root xmlns:p='urn:p'><p:Name>a</p:Name><Name>b</Name></Root>", 0, 1, "b"},
        {"<Root><q:Name>a</q:Name></Root>", 0, 0, "!Not found"},
        // Text, comments and other elements are skipped and not counted.
        {"<Root>text<!--c--><Other/><Name>a</Name>more<?pi x?><Name>b</Name></Root>", 1, 2, "b"},
        // The text is all character data beneath the child.
        {"<Root><Name><![CDATA[x<y]]></Name></Root>", 0, 1, "x<y"},
        {"<Root><Name>a<b>c</b>d</Name></Root>", 0, 1, "acd"},
        {"<Root><Name/></Root>", 0, 1, ""},
        {"<Root><Name> </Name></Root>", 0, 1, " "},
        {"<Root><Name>Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC &amp; &#x263A;</Name></Root>", 0, 1,
         "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC & \xE2\x98\xBA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CTestRootType root = Loaded(c.xml);
        EXPECT_EQ(root.GetNameCount(), c.count);
        EXPECT_EQ(NameAt(root, c.index), c.expected);
    }
}

// A read without an index equals index 0 and skips other elements before the match. With no match
// it raises an error instead of returning an empty object, while the count simply gives 0.
TEST(Accessors, GetIsTheFirstMatch)
{
    CTestRootType root = Loaded("<Root><Other/><Name>a</Name><Name>b</Name></Root>");
    EXPECT_EQ(root.GetName().ToString(), "a");
    CTestRootType empty = Loaded("<Root><Other/></Root>");
    EXPECT_EQ(ErrorOf<CXmlException>([&] { empty.GetName(); }), "Not found");
    EXPECT_EQ(ErrorOf<CXmlException>([&] { empty.GetItem(); }), "Not found");
    EXPECT_EQ(ErrorOf<CXmlException>([&] { empty.GetItemAt(0); }), "Not found");
    EXPECT_EQ(empty.GetItemCount(), 0);
}

TEST(Accessors, InsertReplaceRemoveChangeOnlyWhenTheLookupSucceeds)
{
    using Edit = std::function<void(CTestRootType&)>;
    struct Case {
        const char* name;
        const char* xml;
        Edit edit;
        const char* error; // nullptr when the edit succeeds
        const char* outline;
    };
    const char* two = "<Root><Name>a</Name><Other/><Name>b</Name></Root>";
    const char* none = "<Root><Other/></Root>";
    // Indexes count matching children, not all children: inserting at 1 puts z directly before the
    // second Name, behind Other. Insertion needs an existing match at the index, so an index equal
    // to the count is refused and cannot be used to append; that is what the Add methods are for.
    const Case cases[] = {
        {"insert first", two, [](CTestRootType& r) { r.InsertNameAt("z", 0); }, nullptr, "Name=z,Name=a,Other,Name=b"},
        {"insert before second", two, [](CTestRootType& r) { r.InsertNameAt("z", 1); }, nullptr,
         "Name=a,Other,Name=z,Name=b"},
        {"insert at count", two, [](CTestRootType& r) { r.InsertNameAt("z", 2); }, "Index out of range",
         "Name=a,Other,Name=b"},
        {"insert negative", two, [](CTestRootType& r) { r.InsertNameAt("z", -1); }, "Index out of range",
         "Name=a,Other,Name=b"},
        {"insert into none", none, [](CTestRootType& r) { r.InsertNameAt("z", 0); }, "Not found", "Other"},
        {"replace second", two, [](CTestRootType& r) { r.ReplaceNameAt("z", 1); }, nullptr, "Name=a,Other,Name=z"},
        {"replace past end", two, [](CTestRootType& r) { r.ReplaceNameAt("z", 2); }, "Index out of range",
         "Name=a,Other,Name=b"},
        {"replace in none", none, [](CTestRootType& r) { r.ReplaceNameAt("z", 0); }, "Not found", "Other"},
        {"remove first", two, [](CTestRootType& r) { r.RemoveNameAt(0); }, nullptr, "Other,Name=b"},
        {"remove past end", two, [](CTestRootType& r) { r.RemoveNameAt(5); }, "Index out of range",
         "Name=a,Other,Name=b"},
        {"remove from none", none, [](CTestRootType& r) { r.RemoveNameAt(0); }, "Not found", "Other"},
        {"remove element child", "<Root><Item><Name>x</Name></Item><Item/></Root>",
         [](CTestRootType& r) { r.RemoveItemAt(0); }, nullptr, "Item"},
        {"add empty text", none, [](CTestRootType& r) { r.AddName(""); }, nullptr, "Other,Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestRootType root = Loaded(c.xml);
        std::string error = ErrorOf<CXmlException>([&] { c.edit(root); });
        // An edit that raises nothing yields an empty error string, which is why nullptr is turned
        // into "" here.
        EXPECT_EQ(error, c.error ? c.error : "");
        // The outline is compared after failed edits too, which shows that the lookup is done
        // before anything is changed.
        EXPECT_EQ(DomOutline(root.GetDomNode()), c.outline);
    }
}

TEST(Accessors, ReplacedChildGoesWithItsContent)
{
    CTestRootType root = Loaded("<Root><Name>a<b>deep</b></Name></Root>");
    root.ReplaceNameAt("z", 0);
    EXPECT_EQ(DomOutline(root.GetDomNode()), "Name=z");
}

TEST(Accessors, AddMovesTheObjectsContentAndRebindsIt)
{
    CTestRootType root;
    CTestItemType item;
    // This handle has to be taken before AddItem, since afterwards item refers to the new element
    // and the scratch one could not be reached through it.
    CDomNode scratchElement = item.GetDomNode();
    EXPECT_EQ(scratchElement.GetParent().GetType(), CDomNode::Type::Fragment);
    item.AddName("x");
    item.GetDomNode().SetAttribute("kind", "k");
    root.AddItem(item);

    // The content moved: the scratch element is left empty, in its place.
    EXPECT_EQ(DomOutline(scratchElement), "");
    EXPECT_EQ(scratchElement.GetAttributeCount(), 0);
    EXPECT_EQ(DomOutline(root.GetDomNode()), "Item{Name=x}");
    EXPECT_EQ(root.GetItem().GetDomNode().GetAttribute("kind"), "k");

    // The object now stands for the new element: changes land in the tree.
    EXPECT_TRUE(item.GetDomNode() == root.GetItem().GetDomNode());
    item.AddNumber(5);
    EXPECT_EQ(root.GetItem().GetNumber().Value(), 5);
}

TEST(Accessors, FillingBeforeOrAfterAddGivesTheSameTree)
{
    CTestRootType before;
    CTestItemType first;
    first.AddName("n");
    first.AddNumber(1);
    before.AddItem(first);

    CTestRootType after;
    CTestItemType second;
    // Adding the still empty object rebinds it to its place in the tree, so the values that follow
    // are written there directly.
    after.AddItem(second);
    second.AddName("n");
    second.AddNumber(1);

    EXPECT_EQ(DomOutline(before.GetDomNode()), "Item{Name=n,Number=1}");
    EXPECT_EQ(DomOutline(after.GetDomNode()), DomOutline(before.GetDomNode()));
}

// The first add leaves item bound to the first Item in the tree. The second add therefore moves
// the content out of that element into a new one, and the emptied Item stays where it was.
TEST(Accessors, AddingAnObjectTwiceLeavesTheFirstElementEmpty)
{
    CTestRootType root;
    CTestItemType item;
    item.AddName("x");
    root.AddItem(item);
    root.AddItem(item);
    EXPECT_EQ(DomOutline(root.GetDomNode()), "Item,Item{Name=x}");
}

TEST(Accessors, AddAcrossDocumentsAndIntoItself)
{
    // An object of a loaded document added to a new tree moves there.
    CTestRootType loaded = Loaded("<Root><Item><Name>from file</Name></Item></Root>");
    CTestRootType built;
    CTestItemType fromFile = loaded.GetItem();
    built.AddItem(fromFile);
    EXPECT_EQ(DomOutline(loaded.GetDomNode()), "Item");
    EXPECT_EQ(DomOutline(built.GetDomNode()), "Item{Name=from file}");

    // An object added to itself ends up holding its former content.
    CTestItemType self;
    self.AddName("a");
    // The alias keeps pointing at the original element while self is rebound by the add. Through
    // it the test sees that element with one new Item inside, which now holds Name=a.
    CTestItemType alias = self;
    self.AddItem(self);
    EXPECT_EQ(DomOutline(alias.GetDomNode()), "Item{Name=a}");

    // Beneath its own descendant it cannot go; nothing changes.
    CTestRootType root;
    CTestItemType outer;
    root.AddItem(outer);
    CTestItemType inner;
    outer.AddItem(inner);
    // Outer is the parent of inner here, so the move would close a cycle; the error must come
    // before any content has been moved.
    EXPECT_NE(ErrorOf<CDomError>([&] { inner.AddItem(outer); }), "");
    EXPECT_EQ(DomOutline(root.GetDomNode()), "Item{Item}");
}

TEST(Accessors, HandlesOnOneChildShareIt)
{
    CTestRootType root = Loaded("<Root><Item/></Root>");
    CTestItemType one = root.GetItemAt(0);
    CTestItemType two = root.GetItemAt(0);
    one.AddName("seen");
    EXPECT_EQ(two.GetName().ToString(), "seen");
    CTestItemType copy = two;
    copy.AddNumber(3);
    EXPECT_EQ(one.GetNumber().Value(), 3);
}

// A handle must keep its node alive by itself. The block destroys the root object after removing
// the Item, and the handles declared outside still read and change the detached elements.
TEST(Accessors, HandlesOnRemovedNodesStayUsable)
{
    CTestItemType removed;
    CTestItemType replacedParent;
    {
        CTestRootType root = Loaded("<Root><Item><Name>gone</Name><Item><Name>child</Name></Item></Item></Root>");
        removed = root.GetItem();
        CTestItemType child = removed.GetItem();
        root.RemoveItemAt(0);
        EXPECT_EQ(root.GetItemCount(), 0);
        // Both names refer to one element, so the replacement made through child on the next line
        // is what replacedParent reads after the block.
        replacedParent = child;
        child.ReplaceNameAt("new", 0);
    }
    // The document is gone from every other handle; these still reach it.
    EXPECT_EQ(removed.GetName().ToString(), "gone");
    removed.AddNumber(7);
    EXPECT_EQ(removed.GetNumber().Value(), 7);
    EXPECT_EQ(replacedParent.GetName().ToString(), "new");
    EXPECT_TRUE(removed.GetDomNode().GetParent().IsNull());
}

TEST(Accessors, ObjectBoundToNothingRaisesTheDomError)
{
    // A new document has no root element, so there is nothing for the object to bind to.
    // Construction still succeeds, and the error comes with the first access, reading or writing.
    CTestRootType root(CDomNode::NewDocument());
    try {
        root.GetNameCount();
        FAIL() << "no error";
    } catch (const CDomError& error) {
        EXPECT_EQ(error.GetKind(), CDomError::Kind::InvalidPointer);
    }
    EXPECT_THROW(root.AddName("x"), CDomError);
}

TEST(Accessors, TextsThatXmlCannotHoldAreRefused)
{
    CTestRootType root;
    // The byte FF cannot occur in UTF-8 at all, a form feed is outside the characters of XML 1.0,
    // and C0 AF is an overlong form of a slash.
    EXPECT_THROW(root.AddName(std::string("bad \xFF byte")), CDomError);
    // The literal is split because a hex escape takes as many hex digits as follow, and all of
    // "feed" would be swallowed by it.
    EXPECT_THROW(root.AddName(std::string("form\x0C"
                                          "feed")),
                 CDomError);
    EXPECT_THROW(root.AddName(std::string("over\xC0\xAFlong")), CDomError);
    // A refused text must not leave an empty Name behind, so the count is checked after all three
    // attempts.
    EXPECT_EQ(root.GetNameCount(), 0);
    root.AddName("tab\tline\ncarriage\r");
    EXPECT_EQ(root.GetName().ToString(), "tab\tline\ncarriage\r");
}

TEST(ScratchArea, EachDefaultObjectGetsTheNextTmpElement)
{
    CTestItemType a;
    CTestItemType b;
    CTestRootType c;
    std::string first = a.GetDomNode().GetName();
    ASSERT_EQ(first.rfind("tmp", 0), 0u);
    // The starting number is read from the first object and not assumed, as objects made earlier
    // in the same process may have used up numbers. If a is tmp7, then b must be tmp8 and c tmp9,
    // so the numbering runs on across different classes.
    unsigned long n = std::stoul(first.substr(3));
    EXPECT_EQ(b.GetDomNode().GetName(), "tmp" + std::to_string(n + 1));
    EXPECT_EQ(c.GetDomNode().GetName(), "tmp" + std::to_string(n + 2));
    EXPECT_TRUE(a.GetDomNode().GetParent() == c.GetDomNode().GetParent());
}
