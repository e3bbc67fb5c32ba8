/*
 * Tests how passwords are turned into stored text and back with a key kept in a file. Protect
 * makes the key on first use and gives text starting with "enc1:". Unprotect passes text without
 * that prefix through and returns an empty optional when prefixed text cannot be read. A key file
 * that is not acceptable makes Protect throw, while Unprotect reports it through the empty
 * optional alone. Each test works in scratch folders, except the last, which changes environment
 * variables and puts them back.
 */
#include "services/PasswordCodec.h"

#include "FileMode.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include "base/FileError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

TEST(PasswordCodec, RoundTripIsDeterministic)
{
    ScratchFolder dir;
    CPasswordCodec codec((dir / "config/quillmarch").c_str());
    // Covers non-ASCII bytes with a space, a very short password and a long one. The '#' is not a
    // base64 character, so "q#" cannot turn up in the stored text by chance when the Find below
    // looks for it.
    const std::string passwords[] = {"secret", "p\xC3\xA4ss w0rd!", "q#", std::string(300, 'z')};
    for (const std::string& text : passwords) {
        CString password(text);
        CString stored = codec.Protect(password);
        EXPECT_EQ(stored.Left(5), "enc1:");
        EXPECT_EQ(stored.Find(password), -1);
        // The same password under the same key gives the same text each time, so saving again
        // without a change does not alter what is stored.
        EXPECT_EQ(codec.Protect(password), stored);
        auto back = codec.Unprotect(stored);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, password);
    }
    EXPECT_NE(codec.Protect("secret"), codec.Protect("secret2"));
    // An empty password stays empty, without the prefix.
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
    // The prefix asks for a key, but there is none yet: the call fails instead of making one that
    // could not fit the text anyway.
    EXPECT_FALSE(codec.Unprotect("enc1:AAAA").has_value());
    EXPECT_FALSE(fs::exists(key)); // reading never makes a key

    codec.Protect("secret");
    ASSERT_TRUE(fs::is_regular_file(key));
    EXPECT_EQ(fs::file_size(key), 32u);
    EXPECT_EQ(FileMode(key), 0600u);
    // The folders did not exist before; the last one is made for the user alone, like the key in
    // it.
    EXPECT_EQ(FileMode(dir / "config/quillmarch"), 0700u);
}

TEST(PasswordCodec, PlainTextOfOlderFilesStandsAsItIs)
{
    ScratchFolder dir;
    CPasswordCodec codec(dir.Path().c_str());
    // The prefix must match exactly, at the start, in lower case and with its colon. Each of these
    // misses it in one way and so counts as plain text.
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
    // Without it the next check would fail for want of a key, not because the key is the wrong
    // one.
    mine.Protect("anything"); // a key of its own

    EXPECT_FALSE(mine.Unprotect(stored).has_value());
    CString damaged = stored;
    // Swaps one letter for another valid one, so the text keeps its length and still decodes, and
    // the damage has to be noticed in the content. Base64 ends in at most two '=' signs, so the
    // third character from the end is never padding.
    damaged.SetAt(damaged.GetLength() - 3, damaged[damaged.GetLength() - 3] == 'A' ? 'B' : 'A');
    EXPECT_FALSE(theirs.Unprotect(damaged).has_value());
    EXPECT_FALSE(theirs.Unprotect("enc1:").has_value());
    EXPECT_FALSE(theirs.Unprotect("enc1:not base64!").has_value());
    // Keeps the five characters of the prefix and fifteen of the content, as if the text had been
    // cut off.
    EXPECT_FALSE(theirs.Unprotect(stored.Left(20)).has_value());
}

TEST(PasswordCodec, BrokenKeyFileIsNotReplaced)
{
    ScratchFolder dir;
    std::string key = dir.Write("password.key", "short");
    CPasswordCodec codec(dir.Path().c_str());
    EXPECT_THROW(codec.Protect("secret"), std::exception);
    EXPECT_FALSE(codec.Unprotect("enc1:AAAA").has_value());
    // The five bytes are still there. Writing a new key over the file would make passwords stored
    // under the old one unreadable for good.
    EXPECT_EQ(fs::file_size(key), 5u);
}

// The key is taken only from a regular file of the user's own with mode
// 0600; anything else is refused with a message that says why, and is left
// as it is.
TEST(PasswordCodec, KeyFilesThatOthersCouldReadOrReplaceAreRefused)
{
    struct Case {
        const char* what;
        std::function<bool(const std::string& key)> make; // false: not possible here
        const char* reason;
    };
    // The length is right, so a refusal can come only from the mode, kind or owner of the file.
    const std::string aKey(32, 'k');
    const auto writeKey = [&](const std::string& key, mode_t mode) {
        std::ofstream(key, std::ios::binary) << aKey;
        // The mode is set explicitly, because the one a new file gets depends on the umask.
        return ::chmod(key.c_str(), mode) == 0;
    };
    const Case cases[] = {
        {"readable by others", [&](const std::string& key) { return writeKey(key, 0644); }, "has mode 0644"},
        {"readable by the group", [&](const std::string& key) { return writeKey(key, 0640); }, "has mode 0640"},
        {"writable by others", [&](const std::string& key) { return writeKey(key, 0602); }, "has mode 0602"},
        {"read-only", [&](const std::string& key) { return writeKey(key, 0400); }, "has mode 0400"},
        {"a FIFO", [](const std::string& key) { return ::mkfifo(key.c_str(), 0600) == 0; }, "is not a regular file"},
        {"a folder", [](const std::string& key) { return fs::create_directory(key); }, "is not a regular file"},
        {"a link",
         [&](const std::string& key) {
             // The target would pass as a key file by itself, which leaves the link as the only
             // reason to refuse.
             writeKey(key + ".target", 0600);
             fs::create_symlink(key + ".target", key);
             return true;
         },
         "Cannot read the password key"},
        // Only root can give a file to another user.
        {"another user's",
         [&](const std::string& key) {
             // The tests run left to right, so without root rights no file is made and the case is
             // skipped.
             return ::geteuid() == 0 && writeKey(key, 0600) && ::chown(key.c_str(), 12345, 12345) == 0;
         },
         "belongs to another user (user id 12345)"},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        CPasswordCodec codec(dir.Path().c_str());
        const std::string key = codec.KeyFilePath().str();
        if (!c.make(key))
            continue;
        ::alarm(20); // a blocking open would end the test here
        std::string message;
        try {
            codec.Protect("secret");
        } catch (const FileError& error) {
            // If nothing is thrown the message stays empty, and the search for the reason below
            // fails the case.
            message = error.what();
        }
        EXPECT_FALSE(codec.Unprotect("enc1:AAAA").has_value()) << c.what;
        ::alarm(0);
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(key), std::string::npos) << c.what << ": " << message;
        // symlink_status looks at the entry itself, so the link is checked and not the file behind
        // it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(key))) << c.what;
    }
}

TEST(PasswordCodec, DefaultFolderFollowsXdgConfigHome)
{
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the first setenv, since changing the environment can invalidate the pointers
    // getenv returned.
    std::string config = savedConfig ? savedConfig : "";
    std::string home = savedHome ? savedHome : "";
    setenv("XDG_CONFIG_HOME", "/tmp/qm-config", 1);
    EXPECT_EQ(CPasswordCodec::DefaultKeyFolder(), "/tmp/qm-config/quillmarch");
    // An empty XDG_CONFIG_HOME counts as unset, so the folder comes from HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(CPasswordCodec::DefaultKeyFolder(), "/home/someone/.config/quillmarch");
    // Unset and empty are different states, so a variable that was not there is removed again, not
    // set to "".
    if (savedConfig) {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    setenv("HOME", home.c_str(), 1);
}
