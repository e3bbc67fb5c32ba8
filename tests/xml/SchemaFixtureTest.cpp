/*
 * Checks the schema classes against two fixture files and against the table of schema rows. One
 * Describe function per fixture serves both directions: with a FixtureBuilder it fills an empty
 * root, which is saved and compared as text, and with a FixtureChecker it goes over a root loaded
 * from the fixture. Two tests then hold the table against the element pairs found in project.vtp
 * and against its own class list. The remaining tests mostly reach into project.vtp by fixed
 * index, so reordering or adding entries there means adjusting the indexes and counts here.
 */
#include "base/AtomicFileWriter.h"
#include "tests/xml/FixtureContent.h"
#include "tests/xml/SchemaRows.h"
#include "tests/xml/XmlTestSupport.h"
#include "xml/ProjectDoc.h"
#include "xml/SchemaClasses.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Callers pass a generic lambda and the FixtureBuilder is supplied here, so a test names only its
// Describe function and the root element.
template <class Describe>
std::string BuildAndSave(Describe describe, const std::string& rootName)
{
    XmlTempFolder folder;
    CProjectRootType root;
    FixtureBuilder builder;
    describe(builder, root);
    CProjectDoc doc;
    // CProjectRootType is the root class of both kinds of file, so the class alone cannot tell
    // which element to write; the name has to be set before Save.
    doc.SetRootElementName("", rootName);
    doc.Save(folder.Path("built.xml"), root);
    return ReadWholeFile(folder.Path("built.xml"));
}

// The document object dies on return, so callers rely on the returned root to keep the loaded tree
// reachable.
CProjectRootType LoadFixture(const std::string& name)
{
    CProjectDoc doc;
    return CProjectRootType(doc.Load(XmlFixturePath(name)));
}

// Every (parent element name, child element name) pair in a tree.
void CollectPairs(const CDomNode& element, std::set<std::pair<std::string, std::string>>& pairs)
{
    // Pairs are recorded by name only and the set merges repeats: a Skin inside a Skin gives
    // {Skin, Skin} once, however often it occurs. When called with a document, the first pair
    // joins the document node's own name to the root element, an extra entry that matches no
    // schema parent looked up below.
    for (CDomNode child = element.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (child.GetType() == CDomNode::Type::Element) {
            pairs.insert({element.GetName(), child.GetName()});
            CollectPairs(child, pairs);
        }
    }
}

bool IsSettingsClass(const std::string& name)
{
    return name == "CSettingsRootType" || name == "CFileMRUType";
}

} // namespace

TEST(SchemaFixtures, BuildingTheProjectGivesTheFixtureByteForByte)
{
    std::string built =
        BuildAndSave([](auto& io, CProjectRootType& root) { DescribeProject(io, root); }, "VirtualTour");
    EXPECT_TRUE(SameText(built, ReadWholeFile(XmlFixturePath("project.vtp"))));
}

TEST(SchemaFixtures, ReadingTheProjectGivesTheFixturesValues)
{
    CProjectRootType root = LoadFixture("project.vtp");
    FixtureChecker checker;
    DescribeProject(checker, root);
}

TEST(SchemaFixtures, BuildingTheSkinFileGivesTheFixtureByteForByte)
{
    std::string built = BuildAndSave([](auto& io, CProjectRootType& root) { DescribeSkinFile(io, root); }, "Skin");
    EXPECT_TRUE(SameText(built, ReadWholeFile(XmlFixturePath("skin.sk"))));
}

TEST(SchemaFixtures, ReadingTheSkinFileGivesTheFixturesValues)
{
    CProjectRootType root = LoadFixture("skin.sk");
    FixtureChecker checker;
    DescribeSkinFile(checker, root);
    // Asking for a single child that the file lacks throws; it neither returns an empty object nor
    // creates the element.
    EXPECT_EQ(ErrorOf<CXmlException>([&] { root.GetSceneSet(); }), "Not found");
    EXPECT_EQ(ErrorOf<CXmlException>([&] { root.GetPublishOption(); }), "Not found");
}

TEST(SchemaFixtures, LoadedFixturesSaveUnchanged)
{
    for (const char* name : {"project.vtp", "skin.sk"}) {
        SCOPED_TRACE(name);
        XmlTempFolder folder;
        CProjectDoc doc;
        CProjectRootType root(doc.Load(XmlFixturePath(name)));
        // No root element name is set here, unlike in BuildAndSave: the loaded tree has to keep
        // its own, VirtualTour in one file and Skin in the other.
        doc.Save(folder.Path("again.xml"), root);
        EXPECT_TRUE(SameText(ReadWholeFile(folder.Path("again.xml")), ReadWholeFile(XmlFixturePath(name))));
    }
}

// The project fixture holds every child of every class of the project and
// skin schema at least once, under an element that the class binds; with the
// read test above, a misspelt name in the table cannot go unnoticed.
TEST(SchemaFixtures, TheProjectFixtureHoldsEveryElementOfTheSchema)
{
    std::set<std::pair<std::string, std::string>> pairs;
    CollectPairs(LoadFixture("project.vtp").GetDomNode().GetOwnerDocument(), pairs);
    int checked = 0;
    for (const SchemaChildRow& row : SchemaChildRows()) {
        if (IsSettingsClass(row.owner)) {
            continue;
        }
        // The assertion ends the test at a row whose owner is not in the class table, before owner
        // is dereferenced.
        const SchemaClassRow* owner = FindSchemaClass(row.owner);
        ASSERT_NE(owner, nullptr) << row.owner;
        std::vector<std::string> parents = SplitWords(owner->binds);
        if (row.owner == "CComboboxControlType" && row.child == "BackColor") {
            parents = {"ButtonImage"}; // written through the combo box's accessors on its ButtonImage
        }
        bool found = false;
        // One parent is enough: a class bound to two element names passes when the child occurs
        // under either of them.
        for (const std::string& parent : parents) {
            found = found || pairs.count({parent, row.child}) > 0;
        }
        EXPECT_TRUE(found) << row.owner << "::" << row.child;
        ++checked;
    }
    // Guards against rows vanishing, since the loop would pass on an empty table. A new row
    // outside the settings classes raises this number and also needs its element in project.vtp.
    EXPECT_EQ(checked, 258);
}

// Each element class lists the element names it binds; they must be exactly
// the names under which the table uses the class.
TEST(SchemaFixtures, EachClassBindsTheNamesItIsUsedUnder)
{
    std::map<std::string, std::set<std::string>> usedUnder;
    for (const SchemaChildRow& row : SchemaChildRows()) {
        // Rows whose type is not a schema class are left out, as they have no list of bound names
        // to compare.
        if (FindSchemaClass(row.type)) {
            usedUnder[row.type].insert(row.child);
        }
    }
    for (const SchemaClassRow& row : SchemaClassRows()) {
        // A document element must not appear as the type of any child row, so its binds are not
        // compared.
        if (row.isDocumentElement) {
            EXPECT_EQ(usedUnder.count(row.name), 0u) << row.name;
            continue;
        }
        std::vector<std::string> words = SplitWords(row.binds);
        // Comparing sets ignores the order and repetition of the words. For a class that no row
        // uses, the lookup yields an empty set, so any name it binds fails the test.
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), usedUnder[row.name]) << row.name;
    }
    EXPECT_EQ(SchemaClassRows().size(), 49u);
}

TEST(SchemaFixtures, EntriesTellTheirKindByTheirCounts)
{
    CProjectRootType root = LoadFixture("project.vtp");
    EXPECT_EQ(root.GetSceneSetCount(), 1);
    CSkinType skin = root.GetSkin();
    // Asserted rather than expected because the indexes below depend on it: 13 entries make 12 the
    // last valid index and 13 the first one past the end.
    ASSERT_EQ(skin.GetSkinElementCount(), 13);
    CSkinElementType combo = skin.GetSkinElementAt(5);
    EXPECT_EQ(combo.GetComboboxCount(), 1);
    EXPECT_EQ(combo.GetWindowCount() + combo.GetViewerCount() + combo.GetMapCount() + combo.GetButtonSetCount(), 0);
    EXPECT_EQ(ErrorOf<CXmlException>([&] { combo.GetListbox(); }), "Not found");
    EXPECT_EQ(ErrorOf<CXmlException>([&] { skin.GetSkinElementAt(13); }), "Index out of range");

    CMapHotspotElementType compass = root.GetMap().GetMapHotspot().GetMapHotspotElementAt(4);
    EXPECT_EQ(compass.GetCompassHotspotCount(), 1);
    EXPECT_EQ(compass.GetTourHotspotCount() + compass.GetSoundHotspotCount() + compass.GetImageHotspotCount() +
                  compass.GetUrlHotspotCount(),
              0);
    EXPECT_EQ(ErrorOf<CXmlException>([&] { compass.GetTourHotspot(); }), "Not found");
    EXPECT_EQ(ErrorOf<CXmlException>([&] { root.GetLinkMap().GetLinkMapNodeAt(2); }), "Index out of range");
    // The message tells two failures apart: index 13 of 13 skin elements is "Index out of range",
    // while index 0 of FrameSet here gives "Not found", the same as a plain getter for an absent
    // child.
    EXPECT_EQ(ErrorOf<CXmlException>([&] { root.GetTourPathSet().GetPathAt(1).GetFrameSetAt(0); }), "Not found");
}

TEST(SchemaFixtures, ComboboxBackColorIsReadOnlyInsideButtonImage)
{
    CProjectRootType root = LoadFixture("project.vtp");
    CComboboxControlType combo = root.GetSkin().GetSkinElementAt(5).GetCombobox();
    // The colour sits one level down, so the combo box accessors are applied to the ButtonImage
    // element; the same getter on the Combobox itself fails.
    EXPECT_EQ(ComboboxOnButtonImage(combo.GetButtonImage()).GetBackColor().GetRed().Value(), 240);
    EXPECT_EQ(ErrorOf<CXmlException>([&] { combo.GetBackColor(); }), "Not found");

    // A file that holds the colour directly in Combobox does not read.
    CProjectRootType misplaced(ParseText("<Skin><Skin><SkinElement><Combobox><BackColor><Red>1</Red><Green>2</Green>"
                                         "<Blue>3</Blue></BackColor><ButtonImage/></Combobox></SkinElement></Skin>"
                                         "</Skin>"));
    CComboboxControlType direct = misplaced.GetSkin().GetSkinElement().GetCombobox();
    // The sample includes an empty ButtonImage so that GetButtonImage succeeds and the error comes
    // from the colour lookup.
    EXPECT_EQ(ErrorOf<CXmlException>([&] { ComboboxOnButtonImage(direct.GetButtonImage()).GetBackColor(); }),
              "Not found");
}

TEST(SchemaFixtures, SkinCopierRewritesPathsInPlace)
{
    CProjectRootType root = LoadFixture("project.vtp");
    CSkinType skin = root.GetSkin();
    CButtonControlType button = skin.GetSkinElementAt(6).GetButtonSet();
    button.ReplaceImageAt("btn.png", 0);
    button.ReplaceTourPathAt("Slide show", 0);
    button.ReplaceLinkImageAt("", 0);
    CActionType action = skin.GetSkinElementAt(3).GetImageSet().GetAction();
    action.ReplaceActionImagePathAt("pier.jpg", 0);
    // The new value comes first and the index second: this sets entry 0 to 2. Swapping two
    // integers would still compile.
    action.ReplaceKindAt(2, 0);
    CButtonImageType drop = skin.GetSkinElementAt(5).GetCombobox().GetButtonImage();
    drop.ReplaceMDImageAt("drop-md.png", 0);

    EXPECT_EQ(button.GetImage().ToString(), "btn.png");
    EXPECT_EQ(button.GetLinkImage().ToString(), "");
    EXPECT_EQ(action.GetActionImagePath().ToString(), "pier.jpg");
    EXPECT_EQ(action.GetKind().Value(), 2);
    // The outline covers the whole element, so it also shows that the siblings are untouched and
    // MDImage keeps its place.
    EXPECT_EQ(DomOutline(drop.GetDomNode()),
              "BackColor{Red=240,Green=240,Blue=240},Image=./harbour/drop.png,MOImage=./harbour/drop-mo.png,"
              "MDImage=drop-md.png");
}

TEST(SchemaFixtures, ValuesAreStoredAsGiven)
{
    CProjectRootType root(ParseText("<VirtualTour><PublishOption><CompressRate>99.9</CompressRate>"
                                    "<ActiveOutput>3</ActiveOutput><Ftp><Password>plain</Password></Ftp>"
                                    "</PublishOption></VirtualTour>"));
    CPublishOptionType options = root.GetPublishOption();
    // 99.9 has no exact binary form, hence the comparison with float tolerance.
    EXPECT_FLOAT_EQ(options.GetCompressRate().Value(), 99.9f);
    EXPECT_EQ(options.GetActiveOutput().Value(), 3);
    EXPECT_EQ(options.GetFtp().GetPassword().ToString(), "plain");

    CColorType color;
    // 300 and -1 lie outside the usual 0 to 255 of a colour channel; they must come back as given,
    // neither clamped nor rejected.
    color.AddRed(300);
    color.AddGreen(-1);
    EXPECT_EQ(color.GetRed().Value(), 300);
    EXPECT_EQ(color.GetGreen().Value(), -1);
}
