/*
 * Runs one whole publication against an FTP server that lives as long as the test, then checks
 * both ends of it. The controller's status messages show what was sent, and the folder under the
 * server's root shows what arrived.
 */
#include "FtpTestServer.h"
#include "PublishProject.h"

#include "services/PasswordCodec.h"

#include <gtest/gtest.h>

using namespace publishtest;

namespace {

// A whole FTP publication: the tour is built in the run's own folder, goes up
// with the stored password unprotected, and the folder is removed.
TEST(PublishFtp, UploadsTheTourAndRemovesItsFolder)
{
    FtpTestServer server;
    ASSERT_TRUE(server.IsRunning());
    TempDir keys;
    CPasswordCodec codec(keys.Str());
    // The same codec goes to the controller below, because the stored text can only be turned back
    // with the keys in this temporary folder.
    const CString stored = codec.Protect(FtpTestServer::Password);
    const std::string ftp = "<Ftp>\n<FileName>index.html</FileName>\n<Host>127.0.0.1</Host>\n<Port>" +
                            std::to_string(server.Port()) + "</Port>\n<UserID>" + FtpTestServer::User +
                            "</UserID>\n<Password>" + stored.str() + "</Password>\n<Directory>/tours/a/</Directory>";
    // The replaced text must match the fixture exactly, line breaks included, or the constructor
    // reports a failure.
    PublishProject run("plain", {{"<ActiveOutput>0</ActiveOutput>", "<ActiveOutput>2</ActiveOutput>"},
                                 {"<Ftp>\n<FileName>index.html</FileName>\n<Host/>\n<Port/>\n<UserID/>\n<Password/>\n"
                                  "<Directory/>",
                                  ftp}});
    run.Controller().SetPasswordCodec(&codec);
    run.Publish();

    EXPECT_TRUE(run.BoxLines().empty());
    const auto statuses = run.Listener().Statuses();
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), (Status{100, "Publish finished!"}));
    int uploads = 0;
    // Searching backwards from position 0 makes this a prefix test, so the file name after the
    // quote may vary.
    for (const Status& status : statuses)
        uploads += status.percent == 98 && status.text.rfind("Uploading file \"", 0) == 0;
    EXPECT_GE(uploads, 5);
    const fs::path remote = server.Root() / "tours/a";
    EXPECT_TRUE(fs::exists(remote / "index.html"));
    EXPECT_TRUE(fs::exists(remote / "Quillglass_index.html"));
    EXPECT_TRUE(fs::exists(remote / "Skin_index.zip"));
    EXPECT_TRUE(fs::exists(remote / "Scene/hall.jp1"));
    ASSERT_EQ(run.Controller().GetTempFolders().size(), 1u);
    // The controller still lists the folder's path after the run, which is how its removal can be
    // checked.
    EXPECT_FALSE(fs::exists(run.Controller().GetTempFolders()[0].str()));
}

} // namespace
