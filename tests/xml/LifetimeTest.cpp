// Run under AddressSanitizer by ./test.sh: a dangling node or a name freed by
// the wrong document shows up here as a crash report.

#include "base/AtomicFileWriter.h"
#include "tests/xml/TestSchema.h"
#include "tests/xml/XmlTestSupport.h"
#include "xml/DomWeakNode.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

// Builds a tree of three items in the scratch area, keeping handles made along
// the way (before and after each add), and saves it.
CTestRootType BuildAndSave(const std::string& path, std::vector<CTestItemType>* madeBeforeSave)
{
    CTestRootType root;
    for (int i = 0; i < 3; ++i) {
        CTestItemType item;
        item.AddName("item " + std::to_string(i));
        CTestItemType inner;
        inner.AddNumber(i);
        item.AddItem(inner);
        root.AddItem(item);
        if (madeBeforeSave) {
            madeBeforeSave->push_back(inner);
            madeBeforeSave->push_back(item);
            madeBeforeSave->push_back(root.GetItemAt(i));
        }
    }
    CTestDoc doc;
    doc.SetRootElementName("", "Root");
    doc.Save(path, root); // the tree moves into a document of its own
    return root;
}

void UseEveryHandle(std::vector<CTestItemType>& handles)
{
    CTestItemType fresh;
    fresh.AddName("fresh");
    for (CTestItemType& handle : handles) {
        handle.AddName("used");
        EXPECT_EQ(handle.GetNameAt(handle.GetNameCount() - 1).ToString(), "used");
        EXPECT_FALSE(handle.GetDomNode().GetOwnerDocument().Serialize().empty());
    }
    handles.back().AddItem(fresh);
    EXPECT_EQ(handles.back().GetItemAt(handles.back().GetItemCount() - 1).GetName().ToString(), "fresh");
}

} // namespace

TEST(BindingLifetime, HandlesFromTheSavedTreeOutliveTheScratchDocument)
{
    XmlTempFolder folder;
    std::vector<CTestItemType> handles;
    CDomWeakNode scratchFragment;
    {
        CTestItemType probe;
        scratchFragment = CDomWeakNode(probe.GetDomNode().GetParent());
    }
    {
        CTestRootType root = BuildAndSave(folder.Path("a.xml"), nullptr);
        for (int i = 0; i < root.GetItemCount(); ++i) {
            handles.push_back(root.GetItemAt(i));
            handles.push_back(root.GetItemAt(i).GetItem());
        }
    }
    // Only handles on the saved document are left: the scratch area has let
    // go of its document, and new objects start another one.
    EXPECT_TRUE(scratchFragment.Lock().IsNull());
    EXPECT_EQ(handles[0].GetName().ToString(), "item 0");
    EXPECT_EQ(handles[3].GetNumber().Value(), 1);
    UseEveryHandle(handles);
}

TEST(BindingLifetime, HandlesMadeBeforeTheSaveFollowTheirNodes)
{
    XmlTempFolder folder;
    std::vector<CTestItemType> handles;
    BuildAndSave(folder.Path("a.xml"), &handles);
    // The root and its document object are gone; the nodes moved into the
    // saved document, which these handles still reach.
    EXPECT_EQ(handles[0].GetNumber().Value(), 0);
    EXPECT_EQ(handles[1].GetName().ToString(), "item 0");
    EXPECT_TRUE(handles[1].GetDomNode() == handles[2].GetDomNode());
    EXPECT_EQ(handles[1].GetDomNode().GetParent().GetName(), "Root");
    UseEveryHandle(handles);
}

TEST(BindingLifetime, ContentOfALoadedDocumentOutlivesIt)
{
    XmlTempFolder folder;
    std::string path = folder.Path("in.xml");
    WriteFileAtomically(path, "<Root><Item><Name>n</Name><Number>1</Number><Item a='1'><Name>x</Name></Item></Item>"
                              "</Root>");
    CTestRootType built;
    CTestItemType deep;
    {
        CTestDoc doc;
        CTestRootType loaded(doc.Load(path));
        CTestItemType item = loaded.GetItem();
        deep = item.GetItem();
        built.AddItem(item); // names interned by the parser move with the nodes
    }
    CTestDoc doc;
    doc.SetRootElementName("", "Root");
    doc.Save(folder.Path("out.xml"), built);
    deep.AddName("later");
    EXPECT_EQ(deep.GetNameAt(1).ToString(), "later");
    EXPECT_EQ(ReadWholeFile(folder.Path("out.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                     "<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                                                     "  <Item>\n"
                                                     "    <Name>n</Name>\n"
                                                     "    <Number>1</Number>\n"
                                                     "    <Item a=\"1\">\n"
                                                     "      <Name>x</Name>\n"
                                                     "    </Item>\n"
                                                     "  </Item>\n"
                                                     "</Root>\n");
}

TEST(BindingLifetime, TwoThreadsBuildObjectsAtOnce)
{
    constexpr int kPerThread = 400;
    std::vector<std::string> names[2];
    auto build = [](std::vector<std::string>& out) {
        std::vector<CTestItemType> kept;
        for (int i = 0; i < kPerThread; ++i) {
            CTestItemType item;
            out.push_back(item.GetDomNode().GetName());
            item.AddName("n");
            CTestItemType child;
            child.AddNumber(i);
            item.AddItem(child);
            item.RemoveNameAt(0);
            kept.push_back(item);
            if (i % 50 == 0) {
                kept.clear(); // lets the scratch document go now and then
            }
        }
    };
    std::thread first(build, std::ref(names[0]));
    std::thread second(build, std::ref(names[1]));
    first.join();
    second.join();
    std::set<std::string> unique(names[0].begin(), names[0].end());
    unique.insert(names[1].begin(), names[1].end());
    EXPECT_EQ(unique.size(), 2u * kPerThread);
}
