#include "services/PasswordCodec.h"

#include "FileMode.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(PasswordCodec, RoundTripIsDeterministic)
{
    ScratchFolder dir;
    CPasswordCodec codec((dir / "config/quillmarch").c_str());
    const std::string passwords[] = {"secret", "p\xC3\xA4ss w0rd!", "q#", std::string(300, 'z')};
    for (const std::string& text : passwords) {
        CString password(text);
        CString stored = codec.Protect(password);
        EXPECT_EQ(stored.Left(5), "enc1:");
        EXPECT_EQ(stored.Find(password), -1);
        EXPECT_EQ(codec.Protect(password), stored);
        auto back = codec.Unprotect(stored);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, password);
    }
    EXPECT_NE(codec.Protect("secret"), codec.Protect("secret2"));
    EXPECT_EQ(codec.Protect(""), "");

    // A second codec over the same folder reads the same key.
    CPasswordCodec again((dir / "config/quillmarch").c_str());
    EXPECT_EQ(again.Protect("secret"), codec.Protect("secret"));
}

TEST(PasswordCodec, KeyFileIsPrivateAndMadeOnFirstUse)
{
    ScratchFolder dir;
    CPasswordCodec codec((dir / "config/quillmarch").c_str());
    std::string key = codec.KeyFilePath().str();

    EXPECT_EQ(codec.Unprotect("plain"), CString("plain"));
    EXPECT_FALSE(codec.Unprotect("enc1:AAAA").has_value());
    EXPECT_FALSE(fs::exists(key)); // reading never makes a key

    codec.Protect("secret");
    ASSERT_TRUE(fs::is_regular_file(key));
    EXPECT_EQ(fs::file_size(key), 32u);
    EXPECT_EQ(FileMode(key), 0600u);
    EXPECT_EQ(FileMode(dir / "config/quillmarch"), 0700u);
}

TEST(PasswordCodec, PlainTextOfOlderFilesStandsAsItIs)
{
    ScratchFolder dir;
    CPasswordCodec codec(dir.Path().c_str());
    for (const char* plain : {"", "secret", "ENC1:abc", "enc1", " enc1:x"}) {
        auto back = codec.Unprotect(plain);
        ASSERT_TRUE(back.has_value()) << plain;
        EXPECT_EQ(*back, plain);
    }
}

TEST(PasswordCodec, AnotherKeyOrDamageGivesEmptyWithTheFlag)
{
    ScratchFolder dir;
    CPasswordCodec mine((dir / "mine").c_str());
    CPasswordCodec theirs((dir / "theirs").c_str());
    CString stored = theirs.Protect("secret");
    mine.Protect("anything"); // a key of its own

    EXPECT_FALSE(mine.Unprotect(stored).has_value());
    CString damaged = stored;
    damaged.SetAt(damaged.GetLength() - 3, damaged[damaged.GetLength() - 3] == 'A' ? 'B' : 'A');
    EXPECT_FALSE(theirs.Unprotect(damaged).has_value());
    EXPECT_FALSE(theirs.Unprotect("enc1:").has_value());
    EXPECT_FALSE(theirs.Unprotect("enc1:not base64!").has_value());
    EXPECT_FALSE(theirs.Unprotect(stored.Left(20)).has_value());
}

TEST(PasswordCodec, BrokenKeyFileIsNotReplaced)
{
    ScratchFolder dir;
    std::string key = dir.Write("password.key", "short");
    CPasswordCodec codec(dir.Path().c_str());
    EXPECT_THROW(codec.Protect("secret"), std::exception);
    EXPECT_FALSE(codec.Unprotect("enc1:AAAA").has_value());
    EXPECT_EQ(fs::file_size(key), 5u);
}

TEST(PasswordCodec, DefaultFolderFollowsXdgConfigHome)
{
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    std::string config = savedConfig ? savedConfig : "";
    std::string home = savedHome ? savedHome : "";
    setenv("XDG_CONFIG_HOME", "/tmp/qm-config", 1);
    EXPECT_EQ(CPasswordCodec::DefaultKeyFolder(), "/tmp/qm-config/quillmarch");
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(CPasswordCodec::DefaultKeyFolder(), "/home/someone/.config/quillmarch");
    if (savedConfig) {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    setenv("HOME", home.c_str(), 1);
}
