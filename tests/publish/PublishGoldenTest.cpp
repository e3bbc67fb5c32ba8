// Whole local publications of the fixture projects, compared with the
// committed expected files of tests/data/publish/expected/<project>/. Set
// QM_UPDATE_GOLDEN=1 to write them anew after a deliberate change.

#include "PublishProject.h"

#include "codecs/Image.h"
#include "publish/PictureScrambler.h"
#include "publish/ThumbnailPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace publishtest;

namespace {

fs::path ExpectedFolder(const std::string& project)
{
    return fs::path(QM_TEST_DATA_DIR) / "publish/expected" / project;
}

// Only the first character counts: "1" and "10" both switch updating on, while "0", an empty value
// or an unset variable leave it off.
bool Updating()
{
    const char* update = std::getenv("QM_UPDATE_GOLDEN");
    return update && *update == '1';
}

// Compares one output with its expected file, byte for byte. While updating it returns before any
// comparison, so such a run proves nothing about these texts.
void CompareGolden(const std::string& project, const std::string& name, const std::string& actual)
{
    const fs::path expected = ExpectedFolder(project) / name;
    if (Updating()) {
        WriteFile(expected, actual);
        return;
    }
    // A fatal assertion leaves only this helper, so RunGolden goes on and one run can report
    // several missing files.
    ASSERT_TRUE(fs::exists(expected)) << expected << " is missing (QM_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(ReadFile(expected), actual) << "differs from " << expected;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The image is loaded from a path, so the bytes pass through a temporary file. The process id in
// its name keeps test processes running side by side apart. The result of the load is not looked
// at here; CheckJpeg asks the returned image whether it is valid.
CImage Decode(const std::string& bytes)
{
    const fs::path path = fs::temp_directory_path() / ("qm-golden-" + std::to_string(::getpid()) + ".pic");
    WriteFile(path, bytes);
    CImage image;
    image.Load(CString(path.string()));
    image.RaiseTo24Bits();
    fs::remove(path);
    return image;
}

// The mean difference of two pictures of one size, over every channel.
double MeanDifference(const CDibBuffer& a, const CDibBuffer& b)
{
    // Both pictures must have the same size, since the loops take their bounds from the first one
    // alone. Two pixels have six channel values, so differences adding up to 12 give a mean of 2.
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width() * 3; ++x)
            sum += std::abs(int(a.TopRow(y)[x]) - int(b.TopRow(y)[x]));
    return sum / (double(a.Width()) * a.Height() * 3);
}

// A JPEG output: its size, and its pixels close to what it was made from.
std::string CheckJpeg(const std::string& name, const std::string& bytes, const fs::path& source, bool thumbnail)
{
    CImage output = Decode(bytes);
    EXPECT_TRUE(output.IsValid()) << name;
    CImage original;
    EXPECT_TRUE(original.Load(CString(source.string()))) << source;
    original.RaiseTo24Bits();
    // A thumbnail is measured against its source stretched to the output's own size, so its size
    // is really held by the line returned for jpegs.txt. A scene picture has to keep the size of
    // its source.
    CDibBuffer reference =
        thumbnail ? StretchPicture(original.ToDibBuffer(), output.Width(), output.Height()) : original.ToDibBuffer();
    // JPEG loses detail, so the pixels are held to a mean limit per channel instead of equality:
    // below 6 for a scene picture, below 25 for a thumbnail.
    if (output.IsValid() && reference.Width() == output.Width() && reference.Height() == output.Height())
        EXPECT_LT(MeanDifference(output.ToDibBuffer(), reference), thumbnail ? 25.0 : 6.0) << name;
    else
        ADD_FAILURE() << name << " has the size " << output.Width() << "x" << output.Height();
    return name + " " + std::to_string(output.Width()) + "x" + std::to_string(output.Height());
}

struct Golden {
    std::string project;
    std::string page; // the launcher page's file name
    // JPEG outputs: name (in the output or the archive), source picture, thumbnail?
    std::vector<std::tuple<std::string, std::string, bool>> jpegs;
    bool scrambled = false;
};

// Publishes one fixture and checks its texts first, then the archive, then the pictures. Pictures
// are judged by size and closeness, not by their bytes.
void RunGolden(const Golden& golden)
{
    PublishProject run(golden.project);
    run.Publish();
    // For "tour.html" this is "tour", the part shared by the viewer page, the archive and the
    // configuration file.
    const std::string base = golden.page.substr(0, golden.page.rfind('.'));
    const fs::path out = run.Out();

    CompareGolden(golden.project, "statuses.txt", run.Statuses());
    CompareGolden(golden.project, "boxes.txt", Lines(run.BoxLines()));
    CompareGolden(golden.project, "layout.txt", Lines(ListTree(out)));
    CompareGolden(golden.project, golden.page, ReadFile(out / golden.page));
    CompareGolden(golden.project, "Quillglass_" + base + ".html", ReadFile(out / ("Quillglass_" + base + ".html")));
    // Not every project has this file. Where it is absent, the comparison of layout.txt still
    // notices a change.
    if (fs::exists(out / "autorun.inf"))
        CompareGolden(golden.project, "autorun.inf", ReadFile(out / "autorun.inf"));

    std::vector<std::string> archive;
    std::map<std::string, std::string> entries;
    // The list keeps each entry in archive order, repeated folder entries included, while the map
    // keeps just the last data stored under a name.
    for (const ZipEntry& entry : ReadZip(out / ("Skin_" + base + ".zip"))) {
        archive.push_back(entry.name + " " + std::to_string(entry.method));
        entries[entry.name] = entry.data;
    }
    CompareGolden(golden.project, "archive.txt", Lines(archive));
    // If the archive has no such entry, the lookup yields an empty text, which then fails against
    // a filled expected file.
    CompareGolden(golden.project, "Config_" + base + ".txt", entries["Config_" + base + ".txt"]);

    std::vector<std::string> jpegs;
    const fs::path media = run.Work() / "project/media";
    for (const auto& [name, source, thumbnail] : golden.jpegs) {
        // The archive is asked first and the output folder second, so the table need not say where
        // a picture ends up.
        std::string bytes = entries.count(name) ? entries[name] : ReadFile(out / name);
        // Thumbnails are readable as they are even in a scrambled project; only scene pictures
        // have to be restored before decoding.
        if (golden.scrambled && !thumbnail) {
            std::string plain(bytes.size(), '\0');
            CPictureScrambler().Unscramble(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           reinterpret_cast<std::uint8_t*>(plain.data()),
                                           static_cast<long long>(bytes.size()));
            bytes = plain;
        }
        jpegs.push_back(CheckJpeg(name, bytes, media / source, thumbnail));
    }
    CompareGolden(golden.project, "jpegs.txt", Lines(jpegs));
}

TEST(PublishGolden, FullProject)
{
    RunGolden({"full",
               "tour.html",
               {{"Scene/hall.jpg", "hall.bmp", false},
                {"Scene/garden.jpg", "garden.bmp", false},
                {"hall$nail$.jpg", "hall.bmp", true},
                {"hall$nail$_1.jpg", "hall.png", true},
                {"lobby$nail$.jpg", "lobby.jpg", true},
                {"garden$nail$.jpg", "garden.bmp", true}}});
}

// The scene picture is published under the suffix jp1 here, and the last argument has it
// unscrambled before it is compared with hall.bmp.
TEST(PublishGolden, PlainProjectEncryptedWithoutPopup)
{
    RunGolden({"plain", "plain.html", {{"Scene/hall.jp1", "hall.bmp", false}}, true});
}

TEST(PublishGolden, TheFullRunOpensTheFolderAndThenThePage)
{
    PublishProject run("full");
    run.Publish();
    // Comparing whole vectors fixes the order and also rules out a third launch.
    const std::vector<CLaunchRecord> expected = {
        {ELaunchKind::Folder, CString(run.Out().string())},
        {ELaunchKind::Document, CString((run.Out() / "tour.html").string())},
    };
    EXPECT_EQ(run.Launcher().Launches(), expected);
}

} // namespace
