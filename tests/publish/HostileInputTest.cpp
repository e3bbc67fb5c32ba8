#include "PublishProject.h"

#include "base/BufferMeter.h"
#include "base/RegularFile.h"
#include "pictures/DecodeException.h"
#include "pictures/DisplayPicture.h"
#include "pictures/FIOException.h"
#include "pictures/OutOfMemoryException.h"
#include "pictures/Picture.h"
#include "publish/PublishStringIds.h"
#include "res/ResourceLibrary.h"
#include "xml/ProjectDoc.h"
#include "xml/XmlException.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace publishtest;

namespace {

constexpr std::size_t kKB = 1024;
constexpr std::size_t kMB = 1024 * kKB;

std::string FailedInput(const std::string& target, const std::string& name)
{
    return std::string(QM_TEST_DATA_DIR) + "/fuzz/" + target + "/failed/" + name;
}

// What loading a picture file through CPicture came to.
std::string PictureOutcome(const std::string& path)
{
    try {
        CPicture picture;
        if (!picture.LoadFromFile(CString(path)))
            return "not loaded";
        const CSize size = picture.GetPixelSize();
        return "loaded " + std::to_string(size.cx) + "x" + std::to_string(size.cy);
    } catch (const FIOException&) {
        return "FIOException";
    } catch (const DecodeException&) {
        return "DecodeException";
    } catch (const OutOfMemoryException&) {
        return "OutOfMemoryException";
    }
}

std::string ProjectOutcome(const std::string& path)
{
    try {
        CProjectDoc().Load(path);
        return "loaded";
    } catch (const CXmlException& error) {
        return std::string("CXmlException: ") + error.what();
    }
}

std::string LibraryOutcome(const std::string& path)
{
    try {
        CResourceLibrary::Load(path);
        return "loaded";
    } catch (const ResourceError& error) {
        return std::string("ResourceError: ") + error.what();
    }
}

std::string FtpNameOutcome(const std::string& name)
{
    PublishProject run("plain", {{"<ActiveOutput>0</ActiveOutput>", "<ActiveOutput>2</ActiveOutput>"},
                                 {"<FileName>index.html</FileName>\n<Host/>\n<Port/>",
                                  "<FileName>" + name + "</FileName>\n<Host>127.0.0.1</Host>\n<Port>1</Port>"}});
    run.Publish();
    const auto boxes = run.BoxLines();
    const bool refused =
        boxes.size() == 1 && boxes[0].find(LoadResString(IDS_PUBLISH_BAD_OUTPUT).str()) != std::string::npos;
    const bool noRun = run.Listener().Statuses() == std::vector<Status>{{-1, "Publish interrupted!"}} &&
                       run.Controller().GetTempFolders().empty();
    return refused && noRun ? "refused, no folder made" : "ran: " + run.Statuses();
}

// The configuration file's line of `key` after a publication of `fixture`
// with `edits`, and whether a line "s0.img = evil.jpg" of its own follows.
std::string ConfigLineOutcome(const std::string& fixture, const std::vector<std::pair<std::string, std::string>>& edits,
                              const std::string& key)
{
    PublishProject run(fixture, edits);
    run.Publish();
    for (const ZipEntry& entry : ReadZip(run.Out() / ("Skin_" + fixture + ".zip"))) {
        if (entry.name != "Config_" + fixture + ".txt")
            continue;
        const std::size_t start = entry.data.find("\n" + key + " = ");
        if (start == std::string::npos)
            return "no " + key + " line";
        const std::size_t end = entry.data.find("\r\n", start + 1);
        const bool injected = entry.data.find("\r\ns0.img = evil.jpg\r\n") != std::string::npos ||
                              entry.data.find("\ns0.img = evil.jpg\r\n") != std::string::npos;
        return (injected ? "a key of its own after " : "") + entry.data.substr(start + 1, end - start - 1);
    }
    return "no configuration file: " + run.Statuses();
}

std::string SparseFile(const fs::path& path, std::uint64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
    return path.string();
}

struct HostileCase {
    const char* input;
    std::function<std::string()> run;
    std::string outcome; // the outcome, or its start
    std::size_t peak;    // the most the picture and library buffers may hold at once
};

} // namespace

// Hostile inputs of every reader a project reaches, each with the outcome it
// must come to and the memory it may cost, counted by the buffer meter over
// the picture and library buffers (under the sanitizers the process's own
// memory says nothing). Each input once hung the program, cost gigabytes or
// was accepted though damaged.
TEST(HostileInput, EachComesToItsOutcomeWithinItsMemory)
{
    UseEnglishLibrary();
    TempDir dir;
    const fs::path fifo = dir.Path() / "fifo.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = SparseFile(dir.Path() / "huge.bmp", kMaxWholeFileBytes + 1);

    const HostileCase cases[] = {
        {"a device as a picture", [] { return PictureOutcome("/dev/zero"); }, "not loaded", 64 * kKB},
        {"a device as a hotspot picture",
         [] { return CDisplayPicture().LoadFromFile("/dev/zero") ? "loaded" : "not loaded"; }, "not loaded", 64 * kKB},
        {"a FIFO as a picture", [&] { return PictureOutcome(fifo.string()); }, "not loaded", 64 * kKB},
        {"a FIFO as a project file", [&] { return ProjectOutcome(fifo.string()); },
         "CXmlException: Cannot read \"" + fifo.string() + "\": it is not a regular file", 64 * kKB},
        {"a picture file over the cap", [&] { return PictureOutcome(huge); }, "OutOfMemoryException", 64 * kKB},
        {"a PNG of 69 bytes claiming 16384 x 16384",
         [] { return PictureOutcome(FailedInput("picture_png", "truncated-16384x16384.png")); }, "DecodeException",
         3 * kMB},
        {"a progressive JPEG of 539 bytes claiming 16384 x 16384",
         [] { return PictureOutcome(FailedInput("picture_jpeg", "progressive-16384x16384.jpg")); }, "DecodeException",
         64 * kKB},
        {"a GIF of 35 bytes with its frame past a 1 x 1 screen",
         [] { return PictureOutcome(FailedInput("picture_gif", "frame-past-a-1x1-screen.gif")); }, "loaded 1x1",
         64 * kKB},
        {"a JPEG whose scan is cut short before its end marker",
         [] { return PictureOutcome(FailedInput("picture_jpeg", "scan-cut-short-with-eoi.jpg")); }, "DecodeException",
         64 * kKB},
        {"a language library naming one 64 MB entry twenty times",
         [] { return LibraryOutcome(FailedInput("library_file", "one-entry-named-twenty-times.lang")); },
         "ResourceError: ", CResourceLibrary::kMaxLibraryBytes + kMB},
        {"\".\" as the FTP page name", [] { return FtpNameOutcome("."); }, "refused, no folder made", kMB},
        {"\"..\" as the FTP page name", [] { return FtpNameOutcome(".."); }, "refused, no folder made", kMB},
        {"a scene name with a line break in the configuration file",
         [] {
             return ConfigLineOutcome(
                 "plain", {{"<SceneName>Hall</SceneName>", "<SceneName>Hall\ns0.img = evil.jpg</SceneName>"}},
                 "s0.name");
         },
         "s0.name = Hall\\ns0.img = evil.jpg", 8 * kMB},
        // The viewer's edges and a button's place relative to it once
        // overflowed int.
        {"a viewer reaching past the largest coordinate, a button far inside it",
         [] {
             return ConfigLineOutcome(
                 "plain",
                 {{"<X>0</X>\n<Y>0</Y>", "<X>-10</X>\n<Y>0</Y>"},
                  {"<Width>640</Width>\n<Height>400</Height>", "<Width>2147483647</Width>\n<Height>400</Height>"},
                  {"<X>10</X>\n<Y>420</Y>", "<X>2147483000</X>\n<Y>20</Y>"}},
                 "viewer.hs0.bounds");
         },
         "viewer.hs0.bounds = 2147483010, 20, 40, 20", 8 * kMB},
    };
    for (const HostileCase& c : cases) {
        const std::size_t held = CBufferMeter::Held();
        CBufferMeter::ResetPeak();
        ::alarm(30); // an input that blocks ends the test here
        const std::string outcome = c.run();
        ::alarm(0);
        const std::size_t peak = CBufferMeter::Peak() - held;
        EXPECT_EQ(outcome.substr(0, c.outcome.size()), c.outcome) << c.input << ": " << outcome;
        EXPECT_LE(peak, c.peak) << c.input;
        EXPECT_EQ(CBufferMeter::Held(), held) << c.input << ": the buffers are given back";
    }
}
