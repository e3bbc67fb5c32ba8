/*
 * Tests saving and loading of XML documents through the typed schema classes, using real files in
 * a temporary folder. Most save tests start from SmallTree and compare the file with
 * kSmallTreeFile byte for byte, so the two must be changed together. The settings tests edit a
 * recent-files list and read it back through a new document.
 */
#include "base/AtomicFileWriter.h"
#include "tests/xml/TestSchema.h"
#include "tests/xml/XmlTestSupport.h"
#include "xml/DomError.h"
#include "xml/SchemaClasses.h"
#include "xml/SettingsDoc.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

CTestRootType SmallTree()
{
    CTestRootType root;
    root.AddName("first");
    CTestItemType item;
    item.AddNumber(1);
    // An empty value still creates its element, which is saved as <Name/>.
    item.AddName("");
    root.AddItem(item);
    return root;
}

// Children appear in the order of the Add calls in SmallTree. The namespace attribute is expected
// although CTestDoc::DeclareNamespaces adds nothing.
const std::string kSmallTreeFile = std::string(kDeclaration) +
                                   "<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                                   "  <Name>first</Name>\n"
                                   "  <Item>\n"
                                   "    <Number>1</Number>\n"
                                   "    <Name/>\n"
                                   "  </Item>\n"
                                   "</Root>\n";

// What the recent-files list does with a path: to the front of the list,
// without duplicates.
void PutInFront(CFileMRUType mru, const CString& path)
{
    // Goes backwards because a removal shifts the later entries down. Going forwards through a, b,
    // b, removing index 1 would move the second b there, and the next step would miss it.
    for (int i = mru.GetFilePathCount() - 1; i >= 0; --i) {
        if (CString(mru.GetFilePathAt(i)) == path) {
            mru.RemoveFilePathAt(i);
        }
    }
    // Inserting needs an entry already at that index; on an empty list it throws "Not found", so
    // the first path is added instead.
    if (mru.GetFilePathCount() > 0) {
        mru.InsertFilePathAt(path, 0);
    } else {
        mru.AddFilePath(path);
    }
}

std::vector<std::string> Paths(CFileMRUType mru)
{
    std::vector<std::string> paths;
    for (int i = 0; i < mru.GetFilePathCount(); ++i) {
        paths.push_back(mru.GetFilePathAt(i).ToString());
    }
    return paths;
}

} // namespace

TEST(XmlDoc, SaveCreatesTheDocumentWithDeclarationAndSchemaInstanceNamespace)
{
    XmlTempFolder folder;
    CTestRootType root = SmallTree();
    // Keeps hold of the element the tree was built on, since Save rebinds root to the document
    // element and moves the content there.
    CDomNode scratchElement = root.GetDomNode();
    CTestDoc doc;
    doc.SetRootElementName("", "Root");
    doc.Save(folder.Path("a.xml"), root);
    EXPECT_EQ(ReadWholeFile(folder.Path("a.xml")), kSmallTreeFile);

    // The root now stands for the document element; the scratch element is empty.
    EXPECT_EQ(root.GetDomNode().GetName(), "Root");
    // Before the first save the parent is a fragment, as NewTreeWithoutRootNameIsNotSaved shows.
    EXPECT_EQ(root.GetDomNode().GetParent().GetType(), CDomNode::Type::Document);
    EXPECT_EQ(DomOutline(scratchElement), "");

    // Loading gives the same values back.
    CTestRootType loaded(doc.Load(folder.Path("a.xml")));
    EXPECT_EQ(loaded.GetName().ToString(), "first");
    EXPECT_EQ(loaded.GetItem().GetNumber().Value(), 1);
    EXPECT_EQ(loaded.GetItem().GetName().ToString(), "");
}

TEST(XmlDoc, SavingTwiceWritesOneDeclarationAndTheChanges)
{
    XmlTempFolder folder;
    CTestRootType root = SmallTree();
    CTestDoc doc;
    doc.SetRootElementName("", "Root");
    doc.Save(folder.Path("a.xml"), root);
    // After the first save root stands for the document element, so this addition goes straight
    // into the document that the second save writes.
    root.AddName("second");
    doc.Save(folder.Path("b.xml"), root);
    std::string expected = kSmallTreeFile;
    // Add appends at the end, so the second Name comes after Item and not beside the first Name.
    expected.insert(expected.find("</Root>"), "  <Name>second</Name>\n");
    EXPECT_EQ(ReadWholeFile(folder.Path("b.xml")), expected);
}

TEST(XmlDoc, LoadedDocumentSavesAsLoaded)
{
    XmlTempFolder folder;
    CSettingsDoc doc;
    CSettingsRootType settings(doc.Load(XmlFixturePath("config.xml")));
    doc.Save(folder.Path("config.xml"), settings);
    // The comparison is byte for byte, so the fixture must keep the layout that Save writes,
    // indentation included.
    EXPECT_EQ(ReadWholeFile(folder.Path("config.xml")), ReadWholeFile(XmlFixturePath("config.xml")));
}

TEST(XmlDoc, NewTreeWithoutRootNameIsNotSaved)
{
    XmlTempFolder folder;
    CTestRootType root = SmallTree();
    CTestDoc doc;
    // The missing name has to be noticed before anything changes: no file appears, and the root
    // still sits in its fragment.
    EXPECT_EQ(ErrorOf<CXmlException>([&] { doc.Save(folder.Path("a.xml"), root); }), "Call SetRootElementName first");
    EXPECT_FALSE(fs::exists(folder.Path("a.xml")));
    EXPECT_EQ(root.GetDomNode().GetParent().GetType(), CDomNode::Type::Fragment);
}

TEST(XmlDoc, LoadFailuresGiveTheReason)
{
    CTestDoc doc;
    std::string missing = ErrorOf<CXmlException>([&] { doc.Load(XmlFixturePath("missing.xml")); });
    EXPECT_NE(missing.find("missing.xml"), std::string::npos) << missing;
    EXPECT_NE(missing.find("No such file"), std::string::npos) << missing;

    std::string malformed = ErrorOf<CXmlException>([&] { doc.Load(XmlFixturePath("malformed.xml")); });
    // Tied to the place of the mistake in malformed.xml; adding or removing lines above it changes
    // the number.
    EXPECT_NE(malformed.find("line 5"), std::string::npos) << malformed;
    EXPECT_NE(malformed.find("tag mismatch"), std::string::npos) << malformed;

    // A folder can be opened as a path but is no document. Only some reason is asked for, not a
    // certain wording.
    std::string folder = ErrorOf<CXmlException>([&] { doc.Load(std::string(QM_TEST_DATA_DIR)); });
    EXPECT_NE(folder, "");
}

TEST(XmlDoc, FailedSaveLeavesThePreviousFile)
{
    XmlTempFolder folder;
    CTestRootType root = SmallTree();
    CTestDoc doc;
    doc.SetRootElementName("", "Root");

    std::string readOnly = folder.Path("read-only.xml");
    WriteFileAtomically(readOnly, "previous");
    ::chmod(readOnly.c_str(), 0444);
    // On POSIX systems, renaming a file over another needs write permission on the folder, not on
    // the file replaced. The 0444 mode alone would not stop that, so the save itself has to
    // refuse.
    try {
        doc.Save(readOnly, root);
        FAIL() << "a read-only file was replaced";
    } catch (const CDomError& error) {
        EXPECT_EQ(error.GetKind(), CDomError::Kind::WriteFailed);
    }
    EXPECT_EQ(ReadWholeFile(readOnly), "previous");

    // The single entry counted below is read-only.xml, which also shows that the missing folders
    // were not created.
    EXPECT_THROW(doc.Save(folder.Path("no/such/folder/a.xml"), root), CDomError);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("")), fs::directory_iterator()), 1);
    // The failed saves must leave the tree complete, so that the same root can still be saved
    // elsewhere.
    doc.Save(folder.Path("a.xml"), root);
    EXPECT_EQ(ReadWholeFile(folder.Path("a.xml")), kSmallTreeFile);
}

TEST(XmlDoc, FilesAreReadWithoutExternalEntities)
{
    CSettingsDoc doc;
    CSettingsRootType settings(doc.Load(XmlFixturePath("external-entity.xml")));
    CFileMRUType mru = settings.GetFileMRU();
    // An ASSERT, because the reads by index below need both entries. The elements themselves must
    // survive the load.
    ASSERT_EQ(mru.GetFilePathCount(), 2);
    EXPECT_EQ(mru.GetFilePathAt(0).ToString(), "");
    EXPECT_EQ(mru.GetFilePathAt(1).ToString(), "");
}

TEST(SettingsDocument, RecentFilesAreEditedAndSavedBack)
{
    XmlTempFolder folder;
    std::string path = folder.Path("config.xml");
    // Works on a copy, so the fixture is not changed by the save.
    WriteFileAtomically(path, ReadWholeFile(XmlFixturePath("config.xml")));
    const std::string utf8 = "/home/ana/tours/Z\xC3\xBCrich/\xE6\x9D\xB1\xE4\xBA\xAC.vtp";
    {
        CSettingsDoc doc;
        CSettingsRootType settings(doc.Load(path));
        // A handle into the tree under settings: edits made through it, even by PutInFront which
        // takes it by value, are what doc.Save writes.
        CFileMRUType mru = settings.GetFileMRU();
        EXPECT_EQ(Paths(mru),
                  (std::vector<std::string>{"/home/ana/tours/harbour.vtp", "/home/ana/tours/old town.vtp", utf8}));
        // This path is third in the list. It is removed there and inserted at 0, giving three
        // entries; the next call adds a new one in front, giving four.
        PutInFront(mru, CString(utf8));
        PutInFront(mru, "/tmp/new.vtp");
        doc.Save(path, settings);
    }
    // A new document, so that the list comes from the file and not from memory.
    CSettingsDoc doc;
    CSettingsRootType settings(doc.Load(path));
    EXPECT_EQ(Paths(settings.GetFileMRUAt(0)),
              (std::vector<std::string>{"/tmp/new.vtp", utf8, "/home/ana/tours/harbour.vtp",
                                        "/home/ana/tours/old town.vtp"}));
    EXPECT_EQ(ReadWholeFile(path), std::string(kDeclaration) +
                                       "<Settings xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                                       "  <FileMRU>\n"
                                       "    <FilePath>/tmp/new.vtp</FilePath>\n"
                                       "    <FilePath>" +
                                       utf8 +
                                       "</FilePath>\n"
                                       "    <FilePath>/home/ana/tours/harbour.vtp</FilePath>\n"
                                       "    <FilePath>/home/ana/tours/old town.vtp</FilePath>\n"
                                       "  </FileMRU>\n"
                                       "</Settings>\n");
}

TEST(SettingsDocument, EmptyAndMissingLists)
{
    // The root element's name is not checked when a root is built from a loaded document.
    CSettingsRootType empty(ParseText("<AnyName><FileMRU/></AnyName>"));
    CFileMRUType mru = empty.GetFileMRU();
    EXPECT_EQ(mru.GetFilePathCount(), 0);
    EXPECT_EQ(ErrorOf<CXmlException>([&] { mru.InsertFilePathAt("/a.vtp", 0); }), "Not found");
    mru.AddFilePath("/a.vtp");
    EXPECT_EQ(Paths(mru), std::vector<std::string>{"/a.vtp"});

    CSettingsRootType missing(ParseText("<Settings/>"));
    // Asking for a child that is not there throws; it does not return an empty handle.
    EXPECT_EQ(ErrorOf<CXmlException>([&] { missing.GetFileMRU(); }), "Not found");
    EXPECT_FALSE(std::is_default_constructible_v<CSettingsRootType>);
}
