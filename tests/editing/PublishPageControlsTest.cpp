/*
 * Checks how the publish page's control state is filled from a project record, changed by clicks
 * and written back, and how the page's address, file name and path rules work. The tests drive a
 * plain CPublishPageControls: Update loads a CProjectSettings, the click and choose methods adjust
 * the enabled flags, and Save copies the state into a record. The eight enabled flags are folded
 * into one string, so a table row can state a whole page at once. The free functions tested at the
 * end take settings, a name or a CTourProject directly and need no controls.
 */
#include "editing/PublishPageControls.h"

#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Controls = CPublishPageControls;

// The enabled states, in the order 1196, 1198, 1019, 1195, 1200, 1181,
// 1185, 1197, as a string of 0 and 1.
std::string Enabled(const Controls& c)
{
    // The position of a digit is its meaning, so this order must match the expected strings of
    // every table. "00010111" reads as local settings, autorun, open folder and output path
    // enabled, the other four disabled.
    std::string text;
    for (bool on : {c.compressEnabled, c.qualityEnabled, c.popupEnabled, c.localSettingsEnabled, c.ftpSettingsEnabled,
                    c.autorunEnabled, c.openFolderEnabled, c.outputPathEnabled})
        text += on ? '1' : '0';
    return text;
}

// Sets only some fields; compressed, autorun and customApplet keep their defaults, and the first
// test relies on those being false after Update.
CProjectSettings Record(int activeOutput)
{
    CProjectSettings settings;
    settings.activeOutput = activeOutput;
    settings.outputPagePath = "/home/a/tours/tour.html";
    settings.encrypt = true;
    settings.openFolder = true;
    return settings;
}

} // namespace

// Per target: the radio checked and the controls enabled, from a page whose
// controls were all enabled before and from one whose were all disabled (the
// e-mail radio leaves the local controls as they were).
TEST(PublishPageControls, UpdateChecksTheTargetAndEnablesItsControls)
{
    // Two expected strings are needed because the result can depend on the state before the call;
    // where both are equal, Update sets all eight flags by itself.
    struct Case {
        int activeOutput;
        Controls::ETarget target;
        const char* fromEnabled;
        const char* fromDisabled;
    };
    // For e-mail the first five digits are cleared either way, while the last three keep their old
    // value: 111 from an enabled page, 000 from a disabled one. Output 7 has no radio of its own
    // and lands on FTP, just as 2 does.
    const Case cases[] = {
        {0, Controls::kLocal, "00010111", "00010111"},
        {1, Controls::kEmail, "00000111", "00000000"},
        {2, Controls::kFtp, "00001000", "00001000"},
        {7, Controls::kFtp, "00001000", "00001000"},
    };
    for (const Case& c : cases) {
        for (bool before : {true, false}) {
            Controls controls;
            controls.target = Controls::kLocal;
            // Pointers let the loop write the flags. Unlike in Enabled, the order is free here,
            // but a flag left out would keep its default and weaken the comparison.
            for (bool* state : {&controls.compressEnabled, &controls.qualityEnabled, &controls.popupEnabled,
                                &controls.localSettingsEnabled, &controls.ftpSettingsEnabled, &controls.autorunEnabled,
                                &controls.openFolderEnabled, &controls.outputPathEnabled})
                *state = before;
            // The false says that there is no sample picture, so the compress flag must drop to 0
            // even when it was enabled before.
            controls.Update(Record(c.activeOutput), false);
            EXPECT_EQ(controls.target, c.target) << c.activeOutput;
            // On failure the output number and the earlier state are printed side by side: "10" is
            // output 1 from a disabled page.
            EXPECT_EQ(Enabled(controls), before ? c.fromEnabled : c.fromDisabled) << c.activeOutput << before;
            EXPECT_EQ(controls.outputPagePath, "/home/a/tours/tour.html");
            EXPECT_TRUE(controls.encrypt && controls.openFolder);
            EXPECT_FALSE(controls.compressed || controls.autorun || controls.customApplet);
        }
    }
}

// Without a BMP scene (all JPEG) the compressed box stays disabled, yet a
// stored compressed flag checks it and enables the quality button; the
// custom-applet flag enables the pop-up button.
TEST(PublishPageControls, StoredFlagsCheckTheirBoxesAndEnableTheirButtons)
{
    struct Case {
        bool hasSample;
        bool compressed;
        bool customApplet;
        const char* enabled;
    };
    // Each input drives one digit: hasSample the first, compressed the second, customApplet the
    // third. The other five stay 10111 throughout, since the record's output 0 is the local
    // target.
    const Case cases[] = {
        {false, false, false, "00010111"}, {false, true, false, "01010111"}, {true, false, false, "10010111"},
        {true, true, true, "11110111"},    {false, false, true, "00110111"},
    };
    for (const Case& c : cases) {
        CProjectSettings settings = Record(0);
        settings.compressed = c.compressed;
        settings.customApplet = c.customApplet;
        Controls controls;
        controls.Update(settings, c.hasSample);
        EXPECT_EQ(controls.compressed, c.compressed);
        EXPECT_EQ(controls.customApplet, c.customApplet);
        EXPECT_EQ(Enabled(controls), c.enabled) << c.hasSample << c.compressed << c.customApplet;
    }
}

TEST(PublishPageControls, SaveWritesTheBoxesThePathAndTheCheckedTarget)
{
    // kNone is saved as 0, the same number as the local target, so a page without a checked radio
    // reads back as local.
    const std::pair<Controls::ETarget, int> targets[] = {
        {Controls::kLocal, 0}, {Controls::kEmail, 1}, {Controls::kFtp, 2}, {Controls::kNone, 0}};
    for (auto [target, activeOutput] : targets) {
        Controls controls;
        controls.target = target;
        controls.outputPagePath = "/srv/out/index.html";
        controls.compressed = true;
        controls.autorun = true;
        controls.customApplet = true;
        // The record starts with values that differ from the expected ones: output 9, another
        // path, and encrypt and openFolder true. Save must overwrite them, and it must clear the
        // two flags because the controls leave them unset.
        CProjectSettings settings = Record(9);
        settings.ftpHost = "example.org";
        controls.Save(settings);
        EXPECT_EQ(settings.activeOutput, activeOutput);
        EXPECT_EQ(settings.outputPagePath, "/srv/out/index.html");
        EXPECT_TRUE(settings.compressed && settings.autorun && settings.customApplet);
        EXPECT_FALSE(settings.encrypt || settings.openFolder);
        EXPECT_EQ(settings.ftpHost, "example.org"); // the dialogs' fields are theirs
    }
    // Both ways: a record through the controls and back is unchanged.
    for (int activeOutput : {0, 1, 2}) {
        CProjectSettings settings = Record(activeOutput);
        settings.compressed = true;
        settings.customApplet = true;
        Controls controls;
        // Without a sample the compress box is disabled, yet its checked state must still survive
        // the trip; Save goes by the value and not by the enabled flag.
        controls.Update(settings, false);
        // A fresh record, so the path and the true flags found in it afterwards can only have come
        // through the controls.
        CProjectSettings back;
        controls.Save(back);
        EXPECT_EQ(back.activeOutput, activeOutput);
        EXPECT_EQ(back.outputPagePath, settings.outputPagePath);
        EXPECT_EQ(back.compressed, true);
        EXPECT_EQ(back.encrypt, true);
        EXPECT_EQ(back.autorun, false);
        EXPECT_EQ(back.openFolder, true);
        EXPECT_EQ(back.customApplet, true);
    }
}

TEST(PublishPageControls, ClicksFollowTheirBoxesAndRadios)
{
    Controls controls;
    controls.compressed = true;
    // The click methods read the box's value, so the flag is set before each call, as a box has
    // already flipped when its click arrives.
    controls.CompressClicked();
    controls.customApplet = true;
    controls.CustomAppletClicked();
    EXPECT_EQ(Enabled(controls), "01100000");
    controls.compressed = false;
    controls.CompressClicked();
    controls.ChooseLocal();
    // Unchecking takes the quality digit away, the pop-up digit stays from the earlier click, and
    // the local target adds 10111.
    EXPECT_EQ(Enabled(controls), "00110111");
    controls.ChooseFtp();
    // Changing the target swaps the local group for the FTP settings button but leaves the pop-up
    // button alone, as its box is still checked.
    EXPECT_EQ(Enabled(controls), "00101000");
}

TEST(PublishPageTexts, FtpAddressIsEmptyWithoutAHost)
{
    struct Case {
        const char* host;
        const char* folder;
        const char* file;
        const char* address;
    };
    // A folder or file adds its slash only when it is not empty, so no double or trailing slash
    // appears. Without a host the other parts are ignored.
    const Case cases[] = {
        {"", "tours", "index.html", ""},
        {"ftp.example.org", "", "", "ftp://ftp.example.org"},
        {"ftp.example.org", "tours/a", "", "ftp://ftp.example.org/tours/a"},
        {"ftp.example.org", "", "index.html", "ftp://ftp.example.org/index.html"},
        {"127.0.0.1", "tours", "index.html", "ftp://127.0.0.1/tours/index.html"},
    };
    for (const Case& c : cases) {
        CProjectSettings settings;
        settings.ftpHost = c.host;
        settings.ftpFolder = c.folder;
        settings.ftpFileName = c.file;
        EXPECT_EQ(FtpAddressText(settings), c.address) << c.host << "|" << c.folder << "|" << c.file;
    }
}

TEST(PublishPageTexts, FtpPageNameEndsInHtml)
{
    // The ending is compared ignoring case, and a name that has it is returned as typed.
    // "tour.htm" does not count as having it and gets the full ending added; an empty name becomes
    // just ".html".
    const std::pair<const char*, const char*> cases[] = {{"tour", "tour.html"},
                                                         {"tour.html", "tour.html"},
                                                         {"TOUR.HTML", "TOUR.HTML"},
                                                         {"tour.htm", "tour.htm.html"},
                                                         {"", ".html"}};
    for (auto [name, page] : cases)
        EXPECT_EQ(FtpPageName(name), page) << name;
}

// The first BMP scene, found ignoring case and given as the project holds
// it: a file system that tells capitals apart has no other name for it.
TEST(PublishPageTexts, SamplePictureIsTheFirstBmpSceneAsStored)
{
    CTourProject project;
    EXPECT_EQ(FindSamplePicture(project), "");
    // Two of these match, so the test also fixes the choice: the earlier scene wins over
    // garden.BMP.
    for (const char* path : {"/m/hall.jpg", "/m/Lobby.Bmp", "/m/garden.BMP"}) {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = path;
        project.AddScene(std::move(scene));
    }
    EXPECT_EQ(FindSamplePicture(project), "/m/Lobby.Bmp");

    CTourProject jpegs;
    // Near misses: "bmp" as the stem of a name or in its middle must not count, only as the last
    // extension.
    for (const char* path : {"/m/a.jpg", "/m/bmp.jpeg", "/m/b.bmp.png"}) {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = path;
        jpegs.AddScene(std::move(scene));
    }
    EXPECT_EQ(FindSamplePicture(jpegs), "");
}

TEST(PublishPageTexts, OnlyAFullOutputPathIsPublishedLocally)
{
    // True means refused. A leading "./" is still relative, and an empty path is refused as well.
    for (const char* path : {"", "tour.html", "out/tour.html", "./tour.html"})
        EXPECT_TRUE(IsRefusedOutputPagePath(path)) << path;
    for (const char* path : {"/home/a/tour.html", "/tour.html"})
        EXPECT_FALSE(IsRefusedOutputPagePath(path)) << path;
}
