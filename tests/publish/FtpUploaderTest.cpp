#include "FtpTestServer.h"

#include "publish/FtpUploader.h"
#include "publish/PublishUploadSink.h"
#include "publish/WithoutUserInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::string>; // relative path -> content, "<dir>" for a folder
constexpr const char* Dir = "<dir>";

void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Tree ReadTree(const fs::path& root)
{
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string relative = fs::relative(entry.path(), root).string();
        tree[relative] = entry.is_directory() ? Dir : ReadFile(entry.path());
    }
    return tree;
}

// Every byte value and CR LF pairs: a text-mode transfer would change them.
std::string BinaryContent()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes + "\r\n\n\r\r\n" + std::string(70000, '\x1a');
}

// A published tour as the publisher leaves it in its temporary folder.
struct PublishedTour {
    TempFolder folder;
    Tree uploaded; // what the server must hold afterwards

    PublishedTour()
    {
        Add(".hidden.txt", "starts with a dot");
        Add("index.html", "<html></html>\n");
        Add("Quillglass_index.html", "<html>viewer</html>\r\n");
        Add("Scene/pano 1#a%b.jpg", BinaryContent());
        Add("Scene/thumbs/t1.jpg", "thumb");
        Add("Scene/thumbs/empty.bin", "");
        AddFolder("Sound");
        WriteFile(folder.Path() / ".svn/entries", "not uploaded");
        WriteFile(folder.Path() / "Resource/.cache/x", "not uploaded");
        Add("Resource/pano.zip", BinaryContent());
    }
    void Add(const std::string& path, const std::string& content)
    {
        WriteFile(folder.Path() / path, content);
        for (fs::path parent = fs::path(path).parent_path(); !parent.empty(); parent = parent.parent_path())
            uploaded[parent.string()] = Dir;
        uploaded[path] = content;
    }
    void AddFolder(const std::string& path)
    {
        fs::create_directories(folder.Path() / path);
        uploaded[path] = Dir;
    }
    CString Local() const { return CString(folder.Path().string()); }
};

Tree Below(const std::string& prefix, const Tree& tree)
{
    Tree placed;
    for (fs::path parent = fs::path(prefix); !parent.empty(); parent = parent.parent_path())
        placed[parent.string()] = Dir;
    for (const auto& [path, content] : tree)
        placed[prefix.empty() ? path : prefix + "/" + path] = content;
    return placed;
}

class RecordingListener : public CPublishStatusListener {
public:
    void OnStatus(int percent, CString text) override
    {
        statuses.emplace_back(percent, text.str());
        if (interruptOnFirst)
            interruptOnFirst->store(true);
    }
    std::vector<std::pair<int, std::string>> statuses;
    std::atomic<bool>* interruptOnFirst = nullptr;
};

void UseTestAccount(CFtpUploader& uploader)
{
    uploader.SetUserName(FtpTestServer::User);
    uploader.SetPassword(FtpTestServer::Password);
}

// A page and a binary scene picture in a sub-folder.
void WriteSmallTour(const fs::path& folder)
{
    WriteFile(folder / "index.html", "page");
    WriteFile(folder / "Scene/s.jpg", BinaryContent());
}

class FtpUploaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.IsRunning()) << "the test FTP server did not start"; }

    void ConnectAsUser(CFtpUploader& uploader, const std::string& address)
    {
        UseTestAccount(uploader);
        ASSERT_TRUE(uploader.Connect(CString(address))) << uploader.GetErrorText().str();
    }

    FtpTestServer server;
};

} // namespace

TEST_F(FtpUploaderTest, UploadsThePublishedFolderWholeInBinaryActiveMode)
{
    PublishedTour tour;
    CFtpUploader uploader;
    ConnectAsUser(uploader, server.Address());
    EXPECT_NE(server.CommandLog().find("PASS"), std::string::npos) << "the login belongs to Connect";

    ASSERT_TRUE(uploader.UploadFolder(tour.Local(), "/")) << uploader.GetErrorText().str();

    // Folders beginning with "." are skipped, files beginning with "." are
    // not, empty folders are created and bytes arrive unchanged.
    EXPECT_EQ(ReadTree(server.Root()), tour.uploaded);
    std::string commands = server.CommandLog();
    EXPECT_NE(commands.find("EPRT"), std::string::npos) << commands;
    EXPECT_EQ(commands.find("PASV"), std::string::npos) << commands;
    EXPECT_EQ(commands.find("EPSV"), std::string::npos) << commands;
    EXPECT_NE(commands.find("TYPE"), std::string::npos) << commands;
    // One login, made at Connect, serves the whole upload.
    EXPECT_EQ(commands.find("PASS"), commands.rfind("PASS")) << commands;
}

TEST_F(FtpUploaderTest, ReportsEachFileToThePublishListenerInNameOrder)
{
    PublishedTour tour;
    RecordingListener listener;
    std::atomic<bool> interrupt{false};
    CPublishUploadSink sink(&interrupt, &listener);
    CFtpUploader uploader;
    uploader.SetProgressSink(&sink);
    ConnectAsUser(uploader, server.Address());

    ASSERT_TRUE(uploader.UploadFolder(tour.Local(), "/"));

    const std::vector<std::pair<int, std::string>> expected = {
        {98, "Uploading file \".hidden.txt\"..."}, {98, "Uploading file \"Quillglass_index.html\"..."},
        {98, "Uploading file \"pano.zip\"..."},    {98, "Uploading file \"pano 1#a%b.jpg\"..."},
        {98, "Uploading file \"empty.bin\"..."},   {98, "Uploading file \"t1.jpg\"..."},
        {98, "Uploading file \"index.html\"..."},
    };
    EXPECT_EQ(listener.statuses, expected);
}

TEST_F(FtpUploaderTest, InterruptAfterTheFirstFileStopsEveryLevel)
{
    TempFolder local;
    WriteFile(local.Path() / "a/first.txt", "1");
    WriteFile(local.Path() / "a/second.txt", "2");
    WriteFile(local.Path() / "b.txt", "3");
    RecordingListener listener;
    std::atomic<bool> interrupt{false};
    listener.interruptOnFirst = &interrupt;
    CPublishUploadSink sink(&interrupt, &listener);
    CFtpUploader uploader;
    uploader.SetProgressSink(&sink);
    ConnectAsUser(uploader, server.Address());

    // The file being put is finished, nothing further is started, and the
    // upload itself succeeds.
    EXPECT_TRUE(uploader.UploadFolder(CString(local.Path().string()), "/tour"));
    EXPECT_EQ(ReadTree(server.Root()), (Tree{{"tour", Dir}, {"tour/a", Dir}, {"tour/a/first.txt", "1"}}));
    EXPECT_EQ(listener.statuses.size(), 1u);
}

TEST_F(FtpUploaderTest, RemoteFolderIsNormalisedAndCreatedWhenMissing)
{
    struct Case {
        const char* directory;
        const char* placed;
    };
    const Case cases[] = {
        {"\\tours\\a\\", "tours/a"},
        {"/existing/new/", "existing/new"},
        {"relative//deeper", "relative/deeper"},
        {"/existing", "existing"},
    };
    fs::create_directories(server.Root() / "existing");
    WriteFile(server.Root() / "existing/kept.txt", "kept");
    TempFolder local;
    WriteFile(local.Path() / "index.html", "page");
    WriteFile(local.Path() / "Scene/s.jpg", "scene");
    const Tree files = ReadTree(local.Path());

    for (const Case& c : cases) {
        CFtpUploader uploader;
        ConnectAsUser(uploader, server.Address());
        EXPECT_TRUE(uploader.UploadFolder(CString(local.Path().string()), c.directory))
            << c.directory << ": " << uploader.GetErrorText().str();
    }

    Tree expected = {{"existing/kept.txt", "kept"}};
    for (const Case& c : cases)
        expected.merge(Below(c.placed, files));
    EXPECT_EQ(ReadTree(server.Root()), expected);
}

TEST_F(FtpUploaderTest, EmptyRemoteFolderMeansTheRoot)
{
    TempFolder local;
    WriteFile(local.Path() / "index.html", "page");
    for (const char* directory : {"", "/"}) {
        CFtpUploader uploader;
        ConnectAsUser(uploader, server.Address());
        EXPECT_TRUE(uploader.UploadFolder(CString(local.Path().string()), directory)) << '"' << directory << '"';
        EXPECT_EQ(ReadTree(server.Root()), (Tree{{"index.html", "page"}})) << '"' << directory << '"';
    }
}

TEST_F(FtpUploaderTest, ServerAddressForms)
{
    const std::string port = std::to_string(server.Port());
    for (const std::string& address :
         {"127.0.0.1:" + port, "FTP://127.0.0.1:" + port, "ftp://127.0.0.1:" + port + "/ignored/object"}) {
        CFtpUploader uploader;
        UseTestAccount(uploader);
        EXPECT_TRUE(uploader.Connect(CString(address))) << address << ": " << uploader.GetErrorText().str();
    }

    struct Bad {
        std::string address;
        int code;
    };
    const Bad bad[] = {
        {"127.0.0.1:notaport", CFtpUploader::BadAddress},
        {"bad host name", CFtpUploader::BadAddress},
        {"", CFtpUploader::BadAddress},
        {"http://127.0.0.1:" + port, CFtpUploader::NoError}, // not an FTP address: fails without a code
    };
    for (const Bad& b : bad) {
        CFtpUploader uploader;
        EXPECT_FALSE(uploader.Connect(CString(b.address))) << b.address;
        EXPECT_EQ(uploader.GetErrorCode(), b.code) << b.address;
        EXPECT_FALSE(uploader.GetErrorText().IsEmpty()) << b.address;
    }
}

TEST_F(FtpUploaderTest, WrongPasswordFailsAtConnect)
{
    CFtpUploader uploader;
    uploader.SetUserName(FtpTestServer::User);
    uploader.SetPassword("wrong-password");

    EXPECT_FALSE(uploader.Connect(CString(server.Address())));
    EXPECT_EQ(uploader.GetErrorCode(), CFtpUploader::ConnectFailed);
    EXPECT_EQ(uploader.GetErrorText().Find("wrong-password"), -1);

    // Without a connection nothing reaches the server.
    TempFolder local;
    WriteFile(local.Path() / "index.html", "page");
    EXPECT_FALSE(uploader.UploadFolder(CString(local.Path().string()), "/tour"));
    EXPECT_TRUE(ReadTree(server.Root()).empty());
}

TEST(FtpUploaderProxy, UploadGoesThroughTheTunnellingProxy)
{
    FtpTestServer server(FtpTestServer::Security::Plain, true);
    ASSERT_TRUE(server.IsRunning());
    ASSERT_GT(server.ProxyPort(), 0);
    TempFolder local;
    WriteSmallTour(local.Path());
    CFtpUploader uploader;
    uploader.SetProxy(CString("127.0.0.1:" + std::to_string(server.ProxyPort())));
    UseTestAccount(uploader);

    ASSERT_TRUE(uploader.Connect(CString(server.Address()))) << uploader.GetErrorText().str();
    ASSERT_TRUE(uploader.UploadFolder(CString(local.Path().string()), "/")) << uploader.GetErrorText().str();
    EXPECT_EQ(ReadTree(server.Root()), ReadTree(local.Path()));
    // The control connection and each data connection are tunnelled.
    std::string requests = server.ProxyLog();
    EXPECT_EQ(requests.find("CONNECT 127.0.0.1:" + std::to_string(server.Port()) + " "), 0u) << requests;
    EXPECT_EQ(std::count(requests.begin(), requests.end(), '\n'), 3) << requests;
}

TEST(FtpUploaderConnection, RefusedConnectionFailsAtConnect)
{
    int port = UnusedPort();
    ASSERT_GT(port, 0);
    CFtpUploader uploader;
    UseTestAccount(uploader);

    EXPECT_FALSE(uploader.Connect(CString("127.0.0.1:" + std::to_string(port))));
    EXPECT_EQ(uploader.GetErrorCode(), CFtpUploader::ConnectFailed);
}

TEST_F(FtpUploaderTest, NameWithALineBreakIsNeverSentAsACommand)
{
    WriteFile(server.Root() / "keep.txt", "kept");
    TempFolder local;
    WriteFile(local.Path() / "x\r\nDELE keep.txt", "evil");
    CFtpUploader uploader;
    ConnectAsUser(uploader, server.Address());

    EXPECT_FALSE(uploader.UploadFolder(CString(local.Path().string()), "/"));
    EXPECT_EQ(uploader.GetErrorCode(), CFtpUploader::UploadFileFailed);
    EXPECT_EQ(ReadTree(server.Root()), (Tree{{"keep.txt", "kept"}}));
}

TEST(FtpUploaderTls, UntrustedCertificateFailsTheConnection)
{
    FtpTestServer server(FtpTestServer::Security::Tls);
    ASSERT_TRUE(server.IsRunning());
    CFtpUploader uploader;
    UseTestAccount(uploader);

    EXPECT_FALSE(uploader.Connect(CString(server.Address())));
    EXPECT_EQ(uploader.GetErrorCode(), CFtpUploader::ConnectFailed);
    EXPECT_NE(uploader.GetErrorText().Find("certificate failed verification"), -1) << uploader.GetErrorText().str();
    // The password was never sent over the unverified connection.
    EXPECT_EQ(server.CommandLog().find("PASS"), std::string::npos);
}

TEST(FtpUploaderTls, TrustedServerGetsTheUploadOverTls)
{
    // The server refuses plain control and data connections.
    FtpTestServer server(FtpTestServer::Security::Tls);
    ASSERT_TRUE(server.IsRunning());
    TempFolder local;
    WriteSmallTour(local.Path());
    CFtpUploader uploader;
    uploader.SetCertificateAuthorities(CString(server.Certificate().string()));
    UseTestAccount(uploader);

    ASSERT_TRUE(uploader.Connect(CString(server.Address()))) << uploader.GetErrorText().str();
    ASSERT_TRUE(uploader.UploadFolder(CString(local.Path().string()), "/")) << uploader.GetErrorText().str();
    EXPECT_EQ(ReadTree(server.Root()), ReadTree(local.Path()));
    // Data connections are protected, and passive: libcurl 7.88 would leave
    // an active one unencrypted.
    std::string commands = server.CommandLog();
    EXPECT_NE(commands.find("PROT"), std::string::npos) << commands;
    EXPECT_NE(commands.find("EPSV"), std::string::npos) << commands;
}

TEST(FtpAddressText, UserInformationIsStrippedFromWhatIsShown)
{
    const std::pair<const char*, const char*> cases[] = {
        {"sftp://u:pw@h", "sftp://h"},
        {"ftp://u:p@ss@host:21/tours", "ftp://host:21/tours"},
        {"u:pw@h:2121", "h:2121"},
        {"host.example:21", "host.example:21"},
        {"ftp://host/a@b", "ftp://host/a@b"},
        {"", ""},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(WithoutUserInfo(address), shown) << address;
}

// A user name and password written into the server address go nowhere:
// not into the URL (the server's own account alone logs in, and without one
// the login is anonymous, which the server refuses) and not into a text.
TEST_F(FtpUploaderTest, CredentialsInTheAddressReachNeitherTheServerNorATextShown)
{
    const std::string port = std::to_string(server.Port());
    CFtpUploader withAccount;
    UseTestAccount(withAccount);
    EXPECT_TRUE(withAccount.Connect(CString("ftp://intruder:leaked@127.0.0.1:" + port)))
        << withAccount.GetErrorText().str();

    CFtpUploader addressOnly;
    const std::string secret = std::string(FtpTestServer::User) + ":" + FtpTestServer::Password;
    EXPECT_FALSE(addressOnly.Connect(CString(secret + "@127.0.0.1:" + port)));
    EXPECT_EQ(addressOnly.GetErrorCode(), CFtpUploader::ConnectFailed);
    EXPECT_EQ(addressOnly.GetErrorText().Find(FtpTestServer::Password), -1) << addressOnly.GetErrorText().str();

    for (const char* address : {"sftp://u:pw-in-address@127.0.0.1", "ftp://u:pw-in-address@bad host"}) {
        CFtpUploader uploader;
        EXPECT_FALSE(uploader.Connect(CString(address)));
        EXPECT_FALSE(uploader.GetErrorText().IsEmpty()) << address;
        EXPECT_EQ(uploader.GetErrorText().Find("pw-in-address"), -1) << uploader.GetErrorText().str();
    }
}
