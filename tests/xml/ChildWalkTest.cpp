#include "tests/xml/TestSchema.h"
#include "tests/xml/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The texts of every Name child, read through the indexed accessor and
// through the one-pass walk.
std::vector<std::string> IndexedNames(const CTestRootType& root)
{
    std::vector<std::string> names;
    for (int i = 0; i < root.GetNameCount(); ++i) {
        names.push_back(root.GetNameAt(i).ToString());
    }
    return names;
}

std::vector<std::string> WalkedNames(const CTestRootType& root)
{
    std::vector<std::string> names;
    for (const CSchemaString& name : root.EachName()) {
        names.push_back(name.ToString());
    }
    return names;
}

// Checks beneath `element`, for every child name, that walking the matches
// meets the nodes the indexed lookups find, in the same order; returns the
// number of child lists compared.
int CompareWalks(const CDomNode& element)
{
    int lists = 0;
    std::set<std::string> names;
    for (CDomNode child = element.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (child.GetType() == CDomNode::Type::Element) {
            names.insert(child.GetName());
            lists += CompareWalks(child);
        }
    }
    for (const std::string& name : names) {
        int matches = 0;
        int index = 0;
        for (CDomNode walked = element.FirstChildElement(name); !walked.IsNull();
             walked = walked.NextSiblingElement(name), ++index) {
            EXPECT_TRUE(walked == element.FindChildElement(name, index, matches)) << name << " " << index;
        }
        EXPECT_EQ(index, element.CountChildElements(name)) << name;
        ++lists;
    }
    return lists;
}

} // namespace

TEST(ChildWalk, MeetsWhatTheIndexedAccessorReads)
{
    const char* const cases[] = {
        "<Root/>",
        "<Root><Other>a</Other></Root>",
        "<Root><Name>a</Name></Root>",
        "<Root><Name>a</Name><Name>b</Name><Name>c</Name></Root>",
        // Other names, case, namespaces, text, comments and instructions are
        // passed over, first, last and between.
        "<Root>text<!--c--><Other/><Name>a</Name>more<?pi x?><name>x</name><Name>b</Name><Other/></Root>",
        "<Root xmlns:p='urn:p'><p:Name>a</p:Name><Name>b</Name><Name xmlns='urn:x'>c</Name><Name>d</Name></Root>",
        "<Root><Name><Name>inner</Name></Name><Name>b</Name></Root>",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        const CTestRootType root(ParseText(xml));
        EXPECT_EQ(WalkedNames(root), IndexedNames(root));
    }
}

TEST(ChildWalk, ElementChildrenAreBoundToTheSameNodes)
{
    const CTestRootType root(ParseText("<Root><Item/><Other/><Item><Name>x</Name></Item><Item/></Root>"));
    int index = 0;
    for (const CTestItemType& item : root.EachItem()) {
        EXPECT_TRUE(item.GetDomNode() == root.GetItemAt(index).GetDomNode()) << index;
        ++index;
    }
    EXPECT_EQ(index, 3);
    const CChildRange<CTestItemType> items = root.EachItem();
    EXPECT_EQ(std::distance(items.begin(), items.end()), 3);
}

// Every child list of the hand-written project and skins and of the shipped
// skins and project template: the walk meets what the indexed reading reads.
TEST(ChildWalk, FixturesReadTheSameAsTheIndexedLookups)
{
    const std::string files[] = {
        XmlFixturePath("project.vtp"),
        XmlFixturePath("skin.sk"),
        std::string(QM_TEST_DATA_DIR) + "/skin/combobox.sk",
        std::string(QM_RUNTIME_DIR) + "/skin/night.sk",
        std::string(QM_RUNTIME_DIR) + "/skin/harbour.sk",
        std::string(QM_RUNTIME_DIR) + "/skin/meadow.sk",
        std::string(QM_RUNTIME_DIR) + "/language/English/empty-project.vtp",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "missing fixture";
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string reason;
        const CDomNode document = CDomNode::ParseDocument(bytes.str(), file, reason);
        ASSERT_FALSE(document.IsNull()) << reason;
        EXPECT_GT(CompareWalks(document.GetDocumentElement()), 5);
    }
}
