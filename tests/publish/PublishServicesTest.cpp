/*
 * Tests the building blocks of a publication one at a time, without a controller: folder creation,
 * text escaping and encoding, picture scrambling and scaling, the ZIP writer and the publisher's
 * naming and lookup helpers. Most cases pair a small input with its exact result, so they also
 * serve as a record of the output formats. Tests that touch the disk work in temporary folders,
 * and the last one reads the pictures and the script from the runtime folder.
 */
#include "PublishTestSupport.h"

#include "publish/AppletPublisher.h"
#include "publish/AutorunFile.h"
#include "publish/ConfigEncoding.h"
#include "publish/ConfigFileWriter.h"
#include "publish/HtmlEscape.h"
#include "publish/PictureScrambler.h"
#include "publish/PublishFolders.h"
#include "publish/ThumbnailPicture.h"
#include "publish/ZipArchiveWriter.h"
#include "publish/ZipFolderAdder.h"

#include "codecs/Image.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <cstdlib>
#include <ctime>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace publishtest;

namespace {

TEST(PublishFolders, CreatePathMakesEveryMissingFolderButNotTheFile)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "a");
    const fs::path before = fs::current_path();
    // The last part of the path counts as the file name, so only a, b and c are made folders; a
    // exists already, which is no error.
    EXPECT_TRUE(CreatePath(dir.Str("a/b/c/page.html")));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "a/b/c"));
    EXPECT_FALSE(fs::exists(dir.Path() / "a/b/c/page.html"));
    EXPECT_EQ(fs::current_path(), before); // the process's folder never changes
    EXPECT_FALSE(CreatePath("page.html")); // no separator at all
    WriteFile(dir.Path() / "file", "x");
    // A plain file stands where a folder is needed, so the path cannot be made.
    EXPECT_FALSE(CreatePath(dir.Str("file/sub/page.html")));
}

TEST(PublishFolders, CanEnterFolderOnlyForFolders)
{
    TempDir dir;
    WriteFile(dir.Path() / "file", "x");
    EXPECT_TRUE(CanEnterFolder(dir.Str()));
    EXPECT_FALSE(CanEnterFolder(dir.Str("file")));
    EXPECT_FALSE(CanEnterFolder(dir.Str("missing")));
    // An empty path is refused and does not mean the current folder.
    EXPECT_FALSE(CanEnterFolder(""));
}

TEST(PublishFolders, TempOutputFoldersArePrivateAndNew)
{
    // The call creates the folder as well as naming it, which is why stat succeeds below and the
    // test removes both folders itself.
    const CString first = MakeTempOutputPath();
    const CString second = MakeTempOutputPath();
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first.str()).filename().string().substr(0, 3), "kes");
    struct stat info {};
    ASSERT_EQ(stat(first, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask strips the file type from the mode; 0700 leaves access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    fs::remove_all(first.str());
    fs::remove_all(second.str());
}

TEST(AutorunFile, TwoCrLfLinesNamingThePageAlone)
{
    TempDir dir;
    // The folder part of the page path is dropped, so the entry names a file beside autorun.inf.
    ASSERT_TRUE(WriteAutorunFile(dir.Str("autorun.inf"), "/tours/a/index.html"));
    EXPECT_EQ(ReadFile(dir.Path() / "autorun.inf"), "[autorun]\r\nshellexecute=index.html\r\n");
}

TEST(ConfigEncoding, UnitsUpTo255AreBytesLargerOnesEscapes)
{
    // Each row is a UTF-8 input and its encoded bytes. The emoji is U+1F600: less 0x10000 it is
    // 0xF600, whose upper ten bits 0x3D give d83d and whose lower ten bits 0x200 give de00. The
    // stray byte's literal is split in two because the b would otherwise be read as another hex
    // digit.
    const struct {
        const char* utf8;
        std::string encoded;
    } cases[] = {
        {"plain = text\r\n", "plain = text\r\n"},
        {"caf\xc3\xa9", "caf\xe9"},             // é is the byte 0xE9
        {"\xe4\xb8\xad", "\\u4e2d"},            // 中
        {"\xd0\x96", "\\u0416"},                // Cyrillic Zhe
        {"\xf0\x9f\x98\x80", "\\ud83d\\ude00"}, // above U+FFFF: two escapes
        {"a\xff"
         "b",
         "a\\ufffdb"},       // a stray byte
        {"\xc3", "\\ufffd"}, // a cut sequence
        // No valid sequence, so each byte is one replacement, as the fuzz
        // target's promise check found: an overlong NUL, a surrogate and a
        // value past U+10FFFF.
        {"\xc0\x80", "\\ufffd\\ufffd"},
        {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
        {"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeConfigText(c.utf8), c.encoded) << c.utf8;
}

TEST(HtmlEscape, TextAttributeAndScriptContexts)
{
    EXPECT_EQ(EscapeHtml("Tom's <b>\"A&B\"</b>"), "Tom&#39;s &lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;");
    // Quotes, spaces, angle brackets, backslashes and line breaks become two-digit hex escapes.
    // With its angle brackets escaped, the text cannot close the script element around it.
    EXPECT_EQ(EscapeScriptString("it's a \"tour\"</script>\\\n"),
              "it\\x27s\\x20a\\x20\\x22tour\\x22\\x3c/script\\x3e\\x5c\\x0a");
    // Ordinary relative paths pass unchanged, as do the bytes of non-ASCII UTF-8 characters in the
    // next check.
    EXPECT_EQ(EscapeScriptString("Skin/close_up.gif"), "Skin/close_up.gif");
    EXPECT_EQ(EscapeScriptString("caf\xc3\xa9"), "caf\xc3\xa9");
}

TEST(PictureScrambler, ShortPicturesAreOnlyMaskedLongerOnesPermutedAndUndone)
{
    CPictureScrambler scrambler;
    // The lengths sit on both sides of 26 and of its double, where the handling of whole and
    // partial blocks could go wrong.
    for (long long length : {1LL, 25LL, 26LL, 27LL, 52LL, 53LL, 1000LL}) {
        std::vector<std::uint8_t> source(length);
        // The bytes count up from 0 and start again after 255, so nearby positions hold different
        // values and a moved byte shows.
        std::iota(source.begin(), source.end(), 0);
        std::vector<std::uint8_t> scrambled(length), restored(length), zeros(length, 0), mask(length);
        scrambler.Scramble(source.data(), scrambled.data(), length);
        // Scrambling zeros yields the mask itself, since a value combined with 0 by XOR stays as
        // it is.
        scrambler.Scramble(zeros.data(), mask.data(), length);
        scrambler.Unscramble(scrambled.data(), restored.data(), length);
        EXPECT_EQ(restored, source) << length;
        // At length 1 the source is a single 0, so this also demands that the first mask byte is
        // not 0.
        EXPECT_NE(scrambled, source) << length;
        // Up to 26 bytes each byte stays in its place and is only masked. Longer pictures are
        // permuted too, so this equation is not expected of them.
        if (length <= 26) {
            for (long long k = 0; k < length; ++k)
                EXPECT_EQ(scrambled[k], source[k] ^ mask[k]) << length;
        }
    }
    std::uint8_t untouched = 7;
    // A length of 0 must write nothing, even with one buffer as both source and target.
    scrambler.Scramble(&untouched, &untouched, 0);
    EXPECT_EQ(untouched, 7);
}

TEST(ThumbnailPicture, KeepsProportionsAndTouchesTheBox)
{
    EXPECT_EQ(FitThumbnail(80, 60, 400, 100), CSize(80, 20));
    EXPECT_EQ(FitThumbnail(80, 60, 100, 400), CSize(15, 60));
    // The scale 0.02 would leave a height of 0.02, which is raised to 1.
    EXPECT_EQ(FitThumbnail(80, 60, 4000, 1), CSize(80, 1)); // never below one pixel

    // The left two columns are 0 and the right two 200. Halving the width puts each output pixel
    // over one even half, so no mixed value may appear; index 3 is the first channel of the second
    // pixel.
    CDibBuffer source(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                source.TopRow(y)[x * 3 + c] = static_cast<std::uint8_t>(x < 2 ? 0 : 200);
    CDibBuffer small = StretchPicture(source, 2, 1);
    EXPECT_EQ(small.TopRow(0)[0], 0);
    EXPECT_EQ(small.TopRow(0)[3], 200);
}

// ---- The skin archive ----

class ZipTest : public ::testing::Test {
protected:
    // Each test gets its own folder, because the test framework builds a new fixture object for
    // every test.
    TempDir dir;
};

TEST_F(ZipTest, FolderEntriesPrecedeEachFileAndSuffixesDecideTheMethod)
{
    WriteFile(dir.Path() / "Skin/b.gif", "GIF");
    WriteFile(dir.Path() / "Skin/a.zip", "zip bytes");
    WriteFile(dir.Path() / "Skin/.hidden", "not packed");
    WriteFile(dir.Path() / "Skin/sub/c.tgz", "tgz");
    WriteFile(dir.Path() / "nail$nail$.jpg", "jpeg");
    auto archive = CZipArchiveWriter::Create(dir.Str("out.zip"));
    ASSERT_TRUE(archive);
    CZipFolderAdder adder;
    EXPECT_EQ(adder.AddPath(*archive, "", dir.Str("Skin")), 0);
    EXPECT_EQ(adder.AddPath(*archive, "", dir.Str("nail$nail$.jpg")), 0);
    // The failed add does not spoil the archive: closing it still succeeds and the listing simply
    // has no entry for the missing file.
    EXPECT_NE(adder.AddPath(*archive, "", dir.Str("missing")), 0) << "a missing file fails its add";
    EXPECT_EQ(archive->Close(), 0);

    std::vector<std::string> listing;
    for (const ZipEntry& entry : ReadZip(dir.Path() / "out.zip"))
        listing.push_back(entry.name + " " + std::to_string(entry.method));
    // Method 0 is stored and 8 is deflated. The zip and tgz files are stored, as they are
    // compressed already. Each file is preceded by all its folders, so Skin/ appears three times,
    // and .hidden is left out.
    const std::vector<std::string> expected = {
        "Skin/ 0", "Skin/a.zip 0", "Skin/ 0",          "Skin/b.gif 8",
        "Skin/ 0", "Skin/sub/ 0",  "Skin/sub/c.tgz 0", "nail$nail$.jpg 8",
    };
    EXPECT_EQ(listing, expected);
    EXPECT_FALSE(fs::exists(dir.Path() / "Skin.zip"));
}

TEST_F(ZipTest, EntryTimesAreTheSourceFilesTimes)
{
    WriteFile(dir.Path() / "a.gif", "GIF");
    std::tm when{};
    // The C library counts years from 1900 and months from 0, so month 4 is May. The -1 below lets
    // mktime work out daylight saving for that date.
    when.tm_year = 2019 - 1900;
    when.tm_mon = 4;
    when.tm_mday = 17;
    when.tm_hour = 10;
    when.tm_min = 30;
    when.tm_sec = 20;
    when.tm_isdst = -1;
    // The stamp is made from local time and the entry must show the same clock time, so the test
    // holds in any time zone.
    const std::time_t stamp = std::mktime(&when);
    utimbuf times{stamp, stamp};
    ASSERT_EQ(utime((dir.Path() / "a.gif").c_str(), &times), 0);
    auto archive = CZipArchiveWriter::Create(dir.Str("out.zip"));
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->AddFile("a.gif", dir.Str("a.gif")), 0);
    ASSERT_EQ(archive->Close(), 0);
    unzFile zip = unzOpen64((dir.Path() / "out.zip").c_str());
    ASSERT_TRUE(zip);
    ASSERT_EQ(unzGoToFirstFile(zip), UNZ_OK);
    unz_file_info64 info{};
    unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    unzClose(zip);
    // minizip reports the full year but still counts months from 0. Seconds are not compared; the
    // basic ZIP time field has steps of two seconds.
    EXPECT_EQ(info.tmu_date.tm_year, 2019u);
    EXPECT_EQ(info.tmu_date.tm_mon, 4u);
    EXPECT_EQ(info.tmu_date.tm_mday, 17u);
    EXPECT_EQ(info.tmu_date.tm_hour, 10u);
    EXPECT_EQ(info.tmu_date.tm_min, 30u);
}

TEST_F(ZipTest, AFailedArchiveLeavesTheOldOneAndNoTemporaryFile)
{
    WriteFile(dir.Path() / "out.zip", "old archive");
    {
        // The archive goes out of scope without Close, which must drop the unfinished file and
        // leave the one already at the target path untouched.
        auto archive = CZipArchiveWriter::Create(dir.Str("out.zip"));
        ASSERT_TRUE(archive);
        EXPECT_NE(archive->AddFile("gone.jpg", dir.Str("gone.jpg")), 0);
    }
    EXPECT_EQ(ReadFile(dir.Path() / "out.zip"), "old archive");
    EXPECT_EQ(ListTree(dir.Path()), std::vector<std::string>{"out.zip"});
    // Without an existing parent folder no writer is returned, so callers have to test the
    // pointer.
    EXPECT_FALSE(CZipArchiveWriter::Create(dir.Str("no/such/folder/out.zip")));
}

// ---- The publisher's small services ----

TEST(AppletPublisherServices, NumberedNamesEscapesAndForms)
{
    // The number goes before the last dot of the file name. A dot in a folder name does not count,
    // so "dir.x/file" gets it at the end.
    const struct {
        const char* name;
        int n;
        const char* expected;
    } names[] = {{"a.jpg", 2, "a_2.jpg"},
                 {"readme", 3, "readme_3"},
                 {"a.b.jpg", 10, "a.b_10.jpg"},
                 {"dir.x/file", 1, "dir.x/file_1"},
                 {"hall$nail$.jpg", 1, "hall$nail$_1.jpg"}};
    for (const auto& c : names) {
        CString name = c.name;
        CAppletPublisher::MakeNumberedName(name, c.n);
        EXPECT_EQ(name, c.expected);
    }
    // The second argument limits how many characters are read. Six fit within 7, so all are kept,
    // and the backslash already in the text is not doubled; a limit of 2 cuts "abc" to "ab".
    EXPECT_EQ(CAppletPublisher::EscapeLineBreaks("a\r\nb\\c", 7), "a\\r\\nb\\c");
    EXPECT_EQ(CAppletPublisher::EscapeLineBreaks("abc\n", 2), "ab");
    // Stored sizes are tenths of a point and the fraction is dropped: 95 gives 9 and 125 gives 12.
    EXPECT_EQ(CAppletPublisher::FontSizeToPoints(95), 9);
    EXPECT_EQ(CAppletPublisher::FontSizeToPoints(125), 12);
    EXPECT_EQ(CAppletPublisher::FormatHexId(255, 0, 10), "ff000a");
}

// The words of the configuration file for the typed numbers of the project:
// a number outside a type's enumerators gives the word it always gave.
TEST(ConfigValueForms, EveryStoredNumberGivesItsWord)
{
    struct Case {
        int stored;
        const char* projection;
        const char* transition;
        const char* imageMode;
        const char* buttonAlign;
        const char* textAlign;
    };
    // Unlisted numbers fall back to flat, blinds, stretch, center for buttons and left for text.
    // The two alignments read the same stored number differently: 1 centers a button but leaves
    // text at the left, and text is centered only by 6.
    const Case cases[] = {
        {0, "sphere", "fade", "original", "left", "left"},  {1, "cylinder", "zoom", "original", "center", "left"},
        {2, "flat", "blinds", "stretch", "right", "right"}, {6, "flat", "blinds", "stretch", "center", "center"},
        {5, "flat", "blinds", "stretch", "center", "left"}, {-1, "flat", "blinds", "stretch", "center", "left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigProjection(FromFileValue<EProjectionKind>(c.stored)), c.projection) << c.stored;
        EXPECT_EQ(ConfigTransition(FromFileValue<ELoadingMode>(c.stored)), c.transition) << c.stored;
        EXPECT_EQ(ConfigImageMode(FromFileValue<ESizeMode>(c.stored)), c.imageMode) << c.stored;
        EXPECT_EQ(ConfigButtonAlign(FromFileValue<ETextAlign>(c.stored)), c.buttonAlign) << c.stored;
        EXPECT_EQ(ConfigTextAlign(FromFileValue<ETextAlign>(c.stored)), c.textAlign) << c.stored;
    }
}

TEST(AppletPublisherServices, CountsFilesOfTheTreeSkippingDotNames)
{
    TempDir dir;
    WriteFile(dir.Path() / "one", "1");
    WriteFile(dir.Path() / "two", "2");
    WriteFile(dir.Path() / "sub/three", "3");
    WriteFile(dir.Path() / "sub/four", "4");
    WriteFile(dir.Path() / "sub/.keep", "");
    CAppletPublisher publisher;
    // The files one, two, three and four are counted through the subfolder, while .keep and the
    // folder itself are not. A missing folder counts as 0 and is no error.
    EXPECT_EQ(publisher.CountFolderFiles(dir.Str()), 4);
    EXPECT_EQ(publisher.CountFolderFiles(dir.Str("missing")), 0);
}

TEST(AppletPublisherServices, OutputPathsFollowTheLauncherPage)
{
    CAppletPublisher publisher;
    publisher.PrepareOutputPaths("/out/tour.htm");
    EXPECT_EQ(publisher.GetOutputFolder(), "/out");
    EXPECT_EQ(publisher.GetBaseName(), "tour");
    EXPECT_EQ(publisher.GetArchivePath(), "/out/Skin_tour.zip");
    EXPECT_EQ(publisher.GetViewerPagePath(), "/out/Quillglass_tour.html");
    EXPECT_EQ(publisher.GetConfigPath(), "/out/Config_tour.txt");
    EXPECT_EQ(publisher.GetSceneFolder(), "/out/Scene");
    // A page name without a suffix is its own base name.
    publisher.PrepareOutputPaths("/out/tour");
    EXPECT_EQ(publisher.GetBaseName(), "tour");
    // The preview flag is set before the paths are prepared, and the configuration name then ends
    // in tx1 in place of txt.
    publisher.SetPreview(true);
    publisher.PrepareOutputPaths("/tmp/kes1/preview.html");
    EXPECT_EQ(publisher.GetConfigName(), "Config_preview.tx1");
}

TEST(AppletPublisherServices, ListsCompareAsThePublisherLooksThemUp)
{
    CAppletPublisher publisher;
    // Audio files compare without regard to case, so the second path is a duplicate, and the empty
    // one is not added. One entry remains.
    publisher.AddAudioFile("/snd/Bell.wav");
    publisher.AddAudioFile("/SND/BELL.WAV");
    publisher.AddAudioFile("");
    EXPECT_EQ(publisher.AudioFiles().size(), 1u);
    EXPECT_EQ(publisher.FindAudioFile("/snd/bell.wav"), 0);
    publisher.PathNames().push_back("Tour");
    // Path names, unlike audio files and scene pictures, must match in case.
    EXPECT_EQ(publisher.FindPathName("tour"), -1);
    EXPECT_EQ(publisher.FindPathName("Tour"), 0);
    publisher.SceneImagePaths().push_back("c:/img/a.jpg");
    EXPECT_EQ(publisher.FindSceneImagePath("C:/IMG/A.JPG"), 0);
    // An empty path finds nothing and gives -1, the same answer as for an unknown one.
    EXPECT_EQ(publisher.FindSceneImagePath(""), -1);
}

TEST(RuntimeResources, EveryPictureOfTheResourcesFolderDecodes)
{
    // These are the real resource files, so a picture the image code cannot decode fails here and
    // is named in the message.
    for (const char* name :
         {"waiting.gif", "close_up.gif", "close_ovr.gif", "close_dwn.gif", "navigate_help.gif", "compass.gif"}) {
        CImage image;
        EXPECT_TRUE(image.Load(CString((fs::path(QM_RUNTIME_DIR) / "resources" / name).string()))) << name;
        EXPECT_GT(image.Width(), 0) << name;
    }
    const std::string script = ReadFile(fs::path(QM_RUNTIME_DIR) / "resources/chromeless.js");
    // JavaScript binds arguments by position, so a change to the order or number of these leading
    // parameters would break callers without an error.
    EXPECT_NE(script.find("function chromeless(u, n, W, H, X, Y, cD, cU, cO, cL, title, tW, borderColor, "
                          "borderMouseDownColor,"),
              std::string::npos);
}

} // namespace
