/*
 * Feeds broken, oversized and sound libraries to the loader and checks the error text that comes
 * back. Libraries arrive in three ways: as a map of files in memory, as a path on disk, and
 * through a source callback given straight to the reader. LoadError and ErrorOf turn a
 * ResourceError into its message and a successful load into "", so tests compare plain strings. An
 * exception of another type passes through both and fails the test. The disk tests work in a
 * temporary folder that is made and removed around each of them.
 */
#include "base/BufferMeter.h"
#include "res/ResourceLibrary.h"
#include "res/ResourceLibraryReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A PNG signature and four filler bytes, with no image behind them. It is enough for cases whose
// fault lies elsewhere, in a hot spot or a doubled name for instance.
const char* const kPng = "\x89PNG\r\n\x1a\n....";
const char* const kGif = "GIF89a....";

std::string Xml(const std::string& body)
{
    return "<?xml version=\"1.0\"?>\n<resources>\n" + body + "\n</resources>\n";
}

// The message of the error that loading these files raises, or "" when the
// library loads.
std::string LoadError(const std::map<std::string, std::string>& files)
{
    try {
        // The library is dropped at once; only whether building it throws matters.
        CResourceLibrary::FromFiles(files, "Test.lang");
    } catch (const ResourceError& e) {
        return e.what();
    }
    return "";
}

// Maps each file's name inside the library to its contents; an empty map stands for a library with
// nothing in it.
struct FaultCase {
    const char* name;
    std::map<std::string, std::string> files;
    const char* expected; // part of the error message
};

} // namespace

TEST(ResourceLibraryFaultsTest, BrokenLibrariesAreRefusedWithFileLineAndReason)
{
    // Here b would expand to six times ten characters, only 60 in all. The case thus rests on the
    // declaration itself being refused, not on a limit for expanded text.
    const std::string billionLaughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE resources [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>\n"
        "<resources><string id=\"1\">&b;</string></resources>";
    // The expected message is the same as for internal entities: the document type declaration is
    // what gets refused, not the file that the entity points to.
    const std::string externalEntity =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE resources [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
        "<resources><string id=\"1\">&x;</string></resources>";
    const FaultCase cases[] = {
        {"no resources.xml", {}, "Test.lang: resources.xml is missing"},
        {"not well-formed",
         {{"resources.xml", "<resources>\n<string id=\"1\">x</strin>\n</resources>"}},
         "resources.xml:2"},
        {"internal entities", {{"resources.xml", billionLaughs}}, "document type declaration is not allowed"},
        {"external entity", {{"resources.xml", externalEntity}}, "document type declaration is not allowed"},
        {"wrong root", {{"resources.xml", "<strings/>"}}, "document element must be <resources>"},
        {"unknown element",
         {{"resources.xml", Xml("<strng id=\"1\">x</strng>")}},
         "resources.xml:3: unknown element <strng>"},
        {"unknown attribute",
         {{"resources.xml", Xml("<string id=\"1\" lang=\"en\">x</string>")}},
         "unknown attribute lang"},
        {"bad id", {{"resources.xml", Xml("<string id=\"12a\">x</string>")}}, "id=\"12a\" is not a whole number"},
        {"id out of range", {{"resources.xml", Xml("<string id=\"99999999999\">x</string>")}}, "is not a whole number"},
        {"markup in a string",
         {{"resources.xml", Xml("<string id=\"1\">a<b/>c</string>")}},
         "string 1 holds an element"},
        {"string twice across files",
         {{"resources.xml", Xml("<string id=\"7\">a</string><include file=\"b.xml\"/>")},
          {"b.xml", Xml("<string id=\"7\">b</string>")}},
         "b.xml:3: string 7 is defined twice"},
        {"missing include", {{"resources.xml", Xml("<include file=\"gone.xml\"/>")}}, "gone.xml is missing"},
        {"include outside the folder", {{"resources.xml", Xml("<include file=\"../x.xml\"/>")}}, "own folder"},
        {"include in a sub-folder",
         {{"resources.xml", Xml("<include file=\"sub/x.xml\"/>")}, {"sub/x.xml", Xml("")}},
         "own folder"},
        {"include cycle",
         {{"resources.xml", Xml("<include file=\"a.xml\"/>")}, {"a.xml", Xml("<include file=\"resources.xml\"/>")}},
         "resources.xml is included twice"},
        {"empty popup",
         {{"resources.xml", Xml("<menu id=\"1\"><popup text=\"x\"/></menu>")}},
         "a <popup> needs at least one item"},
        {"item without command",
         {{"resources.xml", Xml("<menu id=\"1\"><item text=\"x\"/></menu>")}},
         "needs the attribute id"},
        {"bad flag",
         {{"resources.xml", Xml("<menu id=\"1\"><item id=\"5\" text=\"x\" checked=\"yes\"/></menu>")}},
         "must be true or false"},
        {"bad toolbar strip",
         {{"resources.xml", Xml("<toolbar id=\"1\" button-width=\"16\" button-height=\"16\" bitmaps=\"1 x\"/>")}},
         "bitmaps lists ids"},
        {"unknown control kind",
         {{"resources.xml", Xml("<dialog id=\"1\" width=\"9\" height=\"9\"><control id=\"2\" kind=\"lisbox\" x=\"0\" "
                                "y=\"0\" width=\"1\" height=\"1\"/></dialog>")}},
         "unknown control kind \"lisbox\""},
        {"unknown style",
         {{"resources.xml", Xml("<dialog id=\"1\" width=\"9\" height=\"9\"><control id=\"2\" kind=\"edit\" x=\"0\" "
                                "y=\"0\" width=\"1\" height=\"1\" style=\"readonly multilne\"/></dialog>")}},
         "unknown style \"multilne\""},
        {"negative size",
         {{"resources.xml", Xml("<dialog id=\"1\" width=\"9\" height=\"9\"><control id=\"2\" kind=\"edit\" x=\"0\" "
                                "y=\"0\" width=\"-5\" height=\"1\"/></dialog>")}},
         "width must not be negative"},
        {"control twice",
         {{"resources.xml",
           Xml("<dialog id=\"1\" width=\"9\" height=\"9\"><control id=\"2\" kind=\"edit\" x=\"0\" y=\"0\" width=\"1\" "
               "height=\"1\"/>"
               "<control id=\"2\" kind=\"static\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></dialog>")}},
         "control 2 appears twice in dialog 1"},
        {"picture file missing",
         {{"resources.xml", Xml("<bitmap id=\"5\" file=\"gone.png\"/>")}},
         "file gone.png is not in the library"},
        {"picture path outside",
         {{"resources.xml", Xml("<bitmap id=\"5\" file=\"../x.png\"/>")}},
         "must be a relative path"},
        {"not a picture",
         {{"resources.xml", Xml("<icon id=\"5\" file=\"a.png\"/>")}, {"a.png", "text"}},
         "icon 5: the file is not a picture"},
        {"gif that is a png",
         {{"resources.xml", Xml("<gif id=\"5\" file=\"a.png\"/>")}, {"a.png", kPng}},
         "gif 5: the file is not a picture"},
        {"hot spot of a bitmap",
         {{"resources.xml", Xml("<bitmap id=\"5\" file=\"a.png\" hotspot-x=\"1\"/>")}, {"a.png", kPng}},
         "only a cursor has a hot spot"},
        {"id and name",
         {{"resources.xml", Xml("<bitmap id=\"5\" name=\"A\" file=\"a.png\"/>")}, {"a.png", kPng}},
         "either an id or a name"},
        {"picture twice",
         {{"resources.xml", Xml("<bitmap name=\"sortcu\" file=\"a.png\"/><bitmap name=\"SORTCU\" file=\"a.png\"/>")},
          {"a.png", kPng}},
         "bitmap SORTCU is defined twice"},
        {"data without type",
         {{"resources.xml", Xml("<data id=\"388\" file=\"a.xml\"/>")}, {"a.xml", "<x/>"}},
         "<data> needs a type"},
    };
    for (const FaultCase& c : cases) {
        std::string error = LoadError(c.files);
        // A library that loads by mistake gives an empty error, which holds none of the expected
        // texts; the message then prints "(loaded)" so that this is not taken for a missing
        // message.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << (error.empty() ? "(loaded)" : error);
    }
}

TEST(ResourceLibraryFaultsTest, AGoodLibraryInMemoryLoads)
{
    // The counterpart to the faults: an include beside resources.xml is accepted, and a picture,
    // unlike an include, may lie in a sub-folder. String 2 and gif 2 share a number without
    // clashing, as ids are counted for each kind separately.
    std::map<std::string, std::string> files = {
        {"resources.xml", Xml("<string id=\"1\">a</string><include file=\"b.xml\"/><gif id=\"2\" file=\"p/a.gif\"/>")},
        {"b.xml", Xml("<string id=\"2\">b</string>")},
        {"p/a.gif", kGif},
    };
    // Runs before the direct load so that a refusal shows its message here.
    EXPECT_EQ(LoadError(files), "");
    std::unique_ptr<CResourceLibrary> library = CResourceLibrary::FromFiles(files, "Memory");
    EXPECT_EQ(library->Name(), "Memory"); // no language attribute
    EXPECT_EQ(library->GetString(2), "b");
}

class ArchiveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("qm_res_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const char* name, const std::string& bytes)
    {
        std::string path = (m_dir / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the caller gets its path and loads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Does for a path on disk what LoadError does for files in memory.
    static std::string ErrorOf(const std::string& path)
    {
        try {
            CResourceLibrary::Load(path);
        } catch (const ResourceError& e) {
            return e.what();
        }
        return "";
    }

    fs::path m_dir;
};

TEST_F(ArchiveFaultsTest, MissingGarbageAndDamagedArchivesAreRefused)
{
    // Nothing is written under this name, so the case covers a path that does not exist; the
    // expected message is the same as for a file that is no archive.
    std::string missing = (m_dir / "Nothing.lang").string();
    EXPECT_EQ(ErrorOf(missing), missing + ": not a readable ZIP archive");
    std::string garbage = Write("Garbage.lang", "this is no archive at all");
    EXPECT_EQ(ErrorOf(garbage), garbage + ": not a readable ZIP archive");

    // The packed fixture with its central directory intact but the first
    // entry's data overwritten: inflating or its checksum fails.
    std::ifstream in(QM_RES_FIXTURE, std::ios::binary);
    std::ostringstream packed;
    packed << in.rdbuf();
    std::string bytes = packed.str();
    // Makes sure that the header fields read below lie inside the data before they are used as
    // offsets.
    ASSERT_GT(bytes.size(), 200u);
    std::string damaged = bytes;
    // ZIP stores its numbers with the lowest byte first, so the bytes 0D 00 read as 13.
    auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(damaged[at]) | static_cast<unsigned char>(damaged[at + 1])
                                                                                 << 8);
    };
    // The fixed part of a local header is 30 bytes, with the name's length at offset 26 and the
    // extra field's at 28. For a first entry named resources.xml with no extra field, the data
    // would start at 30 + 13 + 0 = 43.
    size_t dataStart = 30 + u16(26) + u16(28); // local header, name, extra field
    // Flipping every bit changes each byte for certain, where a fixed filler could match what was
    // there. The length stays the same, so the offsets in the central directory still hold.
    for (size_t i = dataStart; i < dataStart + 16 && i < damaged.size(); ++i)
        damaged[i] = static_cast<char>(~damaged[i]);
    std::string path = Write("Damaged.lang", damaged);
    EXPECT_NE(ErrorOf(path).find("is damaged"), std::string::npos) << ErrorOf(path);

    // Loads the same bytes undamaged, which shows that the refusal above came from the flipped
    // bytes and not from writing the copy.
    EXPECT_EQ(ErrorOf(Write("Copy.lang", bytes)), "");
}

// A 65 KB library naming one 64 MB entry for twenty bitmaps once cost 1.3 GB,
// the entry inflated again for each. The library is held to its budget:
// inflating stops there, and what it cost stays near the budget. A FIFO in
// place of a library is refused without waiting for a writer.
TEST_F(ArchiveFaultsTest, ALibraryIsHeldToItsBudgetAndMustBeARegularFile)
{
    const std::string bomb =
        std::string(QM_TEST_DATA_DIR) + "/fuzz/library_file/failed/one-entry-named-twenty-times.lang";
    // Buffers held before the load are the baseline, subtracted below so that only this load is
    // measured.
    const std::size_t held = CBufferMeter::Held();
    CBufferMeter::ResetPeak();
    EXPECT_EQ(ErrorOf(bomb), bomb + ": entry big.png is too large");
    // Allows 1 MB (1 << 20 bytes) above the budget.
    EXPECT_LT(CBufferMeter::Peak() - held, CResourceLibrary::kMaxLibraryBytes + (std::size_t{1} << 20));
    // A refused load must give back everything it took, although it ended by an exception.
    EXPECT_EQ(CBufferMeter::Held(), held);

    const std::string fifo = (m_dir / "Fifo.lang").string();
    // No one opens this FIFO for writing, so an ordinary open for reading would wait without end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::alarm(20); // a blocking open would end the test here
    EXPECT_EQ(ErrorOf(fifo), fifo + ": not a regular file");
    ::alarm(0);
}

// A file named by several resources is taken from the source once and
// copied; the copies count against the budget, so a library in memory that
// names one file too often is refused as well.
TEST(ResourceLibraryBudget, AFileNamedTwiceIsReadOnceAndCountedTwice)
{
    std::map<std::string, int> reads;
    // Each picture is 5 MB and 12 bytes. Six of them come to just over 30 MB and fit into the 32
    // MB budget, while a seventh brings the total to 35 MB and is refused.
    const std::string picture = std::string(kPng) + std::string(5u << 20, '\0');
    // Stands in for an archive: it counts requests by name and answers an unknown name with
    // nullopt. Here resources.xml is made up on request and names the one picture six times.
    auto source = [&](const std::string& name, size_t maxSize) -> std::optional<std::string> {
        ++reads[name];
        if (name == "resources.xml") {
            std::string xml = "<resources>";
            for (int id = 1; id <= 6; ++id)
                xml += "<bitmap id=\"" + std::to_string(id) + "\" file=\"pic.png\"/>";
            return xml + "</resources>";
        }
        if (name != "pic.png")
            return std::nullopt;
        EXPECT_LE(maxSize, CResourceLibrary::kMaxLibraryBytes);
        return picture;
    };
    std::unique_ptr<CResourceLibrary> library = CResourceLibraryReader(source, "Six.lang").Read();
    // Indexing the map yields 0 for a name never asked for, so the check also fails cleanly if the
    // picture was not read at all.
    EXPECT_EQ(reads["pic.png"], 1);
    // The last of the six must hold the full contents, so a copy is as good as the first read.
    EXPECT_EQ(library->GetPicture("bitmap", 6).bytes, picture);

    // The same picture goes through FromFiles this time, where one more bitmap than above crosses
    // the limit.
    std::map<std::string, std::string> files = {{"pic.png", picture}};
    files["resources.xml"] = "<resources>";
    for (int id = 1; id <= 7; ++id)
        files["resources.xml"] += "<bitmap id=\"" + std::to_string(id) + "\" file=\"pic.png\"/>";
    files["resources.xml"] += "</resources>";
    EXPECT_NE(LoadError(files).find("the library holds more than 32 MB"), std::string::npos) << LoadError(files);
}
