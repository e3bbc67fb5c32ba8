/*
 * Builds an installation folder piece by piece and checks when ConfirmInstallation complains and
 * what the message box contains. A scripted presenter records the boxes instead of showing them,
 * and its list grows through the whole test, so later checks count on the earlier box.
 */
#include "services/StartupChecks.h"
#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(StartupChecks, IncompleteInstallationTellsTheUser)
{
    SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter scope(presenter);
    // Only the pointer's value is compared; it does not point at a CWnd and must not be used as
    // one.
    auto* frame = reinterpret_cast<CWnd*>(&presenter); // an opaque owner
    // The process id keeps parallel runs out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("qm_startup_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "config.xml") << "<Settings/>";
    for (const char* folder : {"samples", "output", "skin"})
        fs::create_directory(dir / folder);

    EXPECT_FALSE(ConfirmInstallation(dir.string().c_str(), frame)) << "resources is missing";
    auto boxes = presenter.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, LoadResString(62777));
    EXPECT_EQ(boxes[0].text, LoadResString(62778));
    // Two texts that failed to load could also compare equal, so the caption must not be empty.
    EXPECT_FALSE(boxes[0].caption.IsEmpty());
    EXPECT_EQ(boxes[0].owner, frame);
    EXPECT_TRUE(boxes[0].type & mb::ICONERROR);

    fs::create_directory(dir / "resources");
    EXPECT_TRUE(ConfirmInstallation(dir.string().c_str(), frame));
    EXPECT_EQ(presenter.Boxes().size(), 1u);

    ShowMainFrameMissingMessage();
    boxes = presenter.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, kMainFrameMissingText);
    EXPECT_EQ(boxes[1].owner, nullptr);
    EXPECT_TRUE(boxes[1].type & mb::ICONERROR);
    fs::remove_all(dir);
    SetResourceModule(nullptr);
}
