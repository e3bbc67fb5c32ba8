#include "publish/FtpUploader.h"

#include "publish/WithoutUserInfo.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer must hold a libcurl message");

namespace {

// Every wait is bounded, so that a silent server cannot hold the worker.
constexpr long ConnectTimeoutSeconds = 30;
constexpr long ResponseTimeoutSeconds = 60;
constexpr long AcceptTimeoutMilliseconds = 30000;
constexpr long StalledSeconds = 60;

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlFreeDeleter {
    void operator()(char* text) const { curl_free(text); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    CString head(text.substr(0, std::char_traits<char>::length(prefix)));
    return head.CompareNoCase(prefix) == 0;
}

// A scheme other than ftp written before "://".
bool HasOtherScheme(const std::string& text)
{
    size_t end = text.find("://");
    if (end == std::string::npos || end == 0)
        return false;
    auto isSchemeChar = [](char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' ||
               ch == '-' || ch == '.';
    };
    return std::all_of(text.begin(), text.begin() + end, isSchemeChar) && !StartsWithNoCase(text, "ftp://");
}

// "ftp://host[:port]/" of the server text, without any user, path or query
// the text may hold; nothing when it does not parse.
std::optional<std::string> ServerBaseUrl(const std::string& address)
{
    std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_OPTIONS, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_PATH, "/", 0);
    char* raw = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &raw, 0) != CURLUE_OK)
        return std::nullopt;
    std::unique_ptr<char, CurlFreeDeleter> text(raw);
    return std::string(text.get());
}

// CR, LF or NUL would end the FTP command that carries the text.
bool HasLineBreak(const CString& text)
{
    return text.str().find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// Whether the control connection of a transfer is encrypted, noted from
// inside the transfer, where libcurl tells it: at each server response.
struct TlsObserver {
    CURL* easy = nullptr;
    bool encrypted = false;
};

size_t ObserveTls(char* /*line*/, size_t size, size_t count, void* data)
{
    auto* observer = static_cast<TlsObserver*>(data);
    curl_tlssessioninfo* info = nullptr;
    if (curl_easy_getinfo(observer->easy, CURLINFO_TLS_SSL_PTR, &info) == CURLE_OK && info && info->internals)
        observer->encrypted = true;
    return size * count;
}

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* file)
{
    size_t read = std::fread(buffer, size, count, static_cast<std::FILE*>(file));
    if (read == 0 && std::ferror(static_cast<std::FILE*>(file)))
        return CURL_READFUNC_ABORT;
    return read;
}

} // namespace

void FtpCurlHandleDeleter::operator()(void* handle) const
{
    curl_easy_cleanup(static_cast<CURL*>(handle));
}

CFtpUploader::CFtpUploader() = default;

// Closing the easy handle ends the control connection (QUIT) and frees it.
CFtpUploader::~CFtpUploader() = default;

bool CFtpUploader::Connect(const CString& server)
{
    m_curl.reset();
    m_baseUrl.clear();
    m_remoteCurrent = CFtpRemotePath();
    m_errorCode = NoError;
    m_errorText.Empty();

    std::unique_ptr<void, FtpCurlHandleDeleter> curl(curl_easy_init());
    if (!curl)
        return Fail(SessionFailed, "The FTP client cannot be started.");

    std::string address = server.str();
    // What the boxes may show of the address: never a user name or password
    // written into it (they go nowhere, not even into the URL).
    const CString shown = WithoutUserInfo(server);
    if (HasOtherScheme(address)) {
        m_errorText = "\"" + shown + "\" is not an FTP address.";
        return false;
    }
    if (!StartsWithNoCase(address, "ftp://"))
        address = "ftp://" + address;
    std::optional<std::string> baseUrl = ServerBaseUrl(address);
    if (!baseUrl)
        return Fail(BadAddress, "The FTP server address \"" + shown + "\" is not valid.");

    if (HasLineBreak(m_userName) || HasLineBreak(m_password))
        return Fail(ConnectFailed, "The FTP user name or password contains a line break.");

    CURL* easy = static_cast<CURL*>(curl.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError.data());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, ResponseTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, AcceptTimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StalledSeconds);

    // Explicit FTPS whenever the server offers it, on both channels, with the
    // certificate and host name verified; a failed verification fails.
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.IsEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, m_caFile.GetString());

    if (m_proxy.IsEmpty()) {
        // No proxy from the environment either: the project's options decide.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
    } else {
        curl_easy_setopt(easy, CURLOPT_PROXY, m_proxy.GetString());
        curl_easy_setopt(easy, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        curl_easy_setopt(easy, CURLOPT_HTTPPROXYTUNNEL, 1L);
        curl_easy_setopt(easy, CURLOPT_FTPPORT, nullptr);
    }

    // Without a user name and password libcurl logs in anonymously.
    if (!m_userName.IsEmpty() || !m_password.IsEmpty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, m_userName.GetString());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, m_password.GetString());
    }

    m_curl = std::move(curl);
    m_baseUrl = *baseUrl;
    // A request without transfer on the login folder: connect, TLS, login.
    TlsObserver tls{easy};
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ObserveTls);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &tls);
    int result = Perform(Request::Probe, "");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, nullptr);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, nullptr);
    if (result != CURLE_OK) {
        CString text;
        if (result == CURLE_LOGIN_DENIED)
            text = "The FTP server refused the user name or password.";
        else if (result == CURLE_PEER_FAILED_VERIFICATION)
            text = "The FTP server's certificate failed verification: " + CurlErrorText(result);
        else
            text = "Cannot connect to the FTP server: " + CurlErrorText(result);
        m_curl.reset();
        m_baseUrl.clear();
        return Fail(ConnectFailed, text);
    }
    // libcurl 7.87 and 7.88 leave the data connection of active mode
    // unencrypted after the server agreed to protect it, so an encrypted
    // session moves its data in passive mode.
    if (tls.encrypted)
        curl_easy_setopt(easy, CURLOPT_FTPPORT, nullptr);
    return true;
}

bool CFtpUploader::UploadFolder(const CString& localFolder, const CString& remoteFolder)
{
    m_errorCode = NoError;
    m_errorText.Empty();
    if (!EnterRemotePath(remoteFolder))
        return Fail(CreateFolderFailed, m_errorText);

    CFtpRemotePath start = m_remoteCurrent;
    if (!remoteFolder.IsEmpty() && !EnterCurrent(m_remoteCurrent.Resolve(CFtpRemotePath::Parse(remoteFolder))))
        return false;
    bool result = WalkFolder(fs::path(localFolder.str()));
    m_remoteCurrent = start;
    return result;
}

bool CFtpUploader::EnterRemotePath(const CString& remotePath)
{
    CFtpRemotePath path = CFtpRemotePath::Parse(remotePath);
    if (!IsConnected() || (path.Names().empty() && !path.IsAbsolute()) || remotePath == "/" || remotePath == "\\")
        return true;
    if (path.IsAbsolute() && !EnterCurrent(CFtpRemotePath::Root()))
        return false;

    CFtpRemotePath prefix = m_remoteCurrent;
    for (const std::string& name : path.Names()) {
        prefix = prefix.Child(name);
        if (!EnsureFolder(prefix))
            return false;
    }
    return true;
}

bool CFtpUploader::UploadSubfolder(const CString& localSubfolder)
{
    fs::path local(localSubfolder.str());
    CFtpRemotePath remote = m_remoteCurrent.Child(local.filename().string());
    if (!EnsureFolder(remote))
        return false;
    CFtpRemotePath parent = m_remoteCurrent;
    m_remoteCurrent = remote;
    bool result = WalkFolder(local);
    m_remoteCurrent = parent;
    return result;
}

bool CFtpUploader::ChangeRemoteDir(const CString& remoteFolder)
{
    return FolderExists(m_remoteCurrent.Resolve(CFtpRemotePath::Parse(remoteFolder)));
}

void CFtpUploader::ReportUploading(int kind, const CString& fileName)
{
    if (m_sink)
        m_sink->OnProgress(kind, "Uploading file \"" + fileName + "\"...");
}

bool CFtpUploader::IsInterrupted() const
{
    return m_sink && m_sink->IsInterrupted();
}

int CFtpUploader::Perform(Request request, const std::string& urlPath, void* file, long long size)
{
    m_curlError[0] = '\0';
    if (!IsConnected())
        return CURLE_FAILED_INIT;
    CURL* easy = static_cast<CURL*>(m_curl.get());
    std::string url = m_baseUrl + urlPath;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    bool upload = request == Request::Upload;
    curl_easy_setopt(easy, CURLOPT_UPLOAD, upload ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_NOBODY, upload ? 0L : 1L);
    // A folder is created by changing into it: the client sends MKD for the
    // last folder of the path when CWD fails, and changes into it again.
    curl_easy_setopt(
        easy, CURLOPT_FTP_CREATE_MISSING_DIRS,
        static_cast<long>(request == Request::CreateFolder ? CURLFTP_CREATE_DIR : CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, upload ? &ReadFromFile : nullptr);
    curl_easy_setopt(easy, CURLOPT_READDATA, upload ? file : nullptr);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload ? size : -1));
    return curl_easy_perform(easy);
}

bool CFtpUploader::FolderExists(const CFtpRemotePath& folder)
{
    return Perform(Request::Probe, folder.UrlPath()) == CURLE_OK;
}

bool CFtpUploader::EnsureFolder(const CFtpRemotePath& folder)
{
    if (FolderExists(folder))
        return true;
    int result = Perform(Request::CreateFolder, folder.UrlPath());
    if (result != CURLE_OK)
        return Fail(CreateFolderFailed,
                    "Cannot create the remote folder \"" + folder.Text() + "\": " + CurlErrorText(result));
    return true;
}

bool CFtpUploader::EnterCurrent(const CFtpRemotePath& folder)
{
    int result = Perform(Request::Probe, folder.UrlPath());
    if (result != CURLE_OK)
        return Fail(ChangeFolderFailed,
                    "Cannot change to the remote folder \"" + folder.Text() + "\": " + CurlErrorText(result));
    m_remoteCurrent = folder;
    return true;
}

bool CFtpUploader::WalkFolder(const fs::path& localFolder)
{
    // Names sorted, so that the order does not depend on the file system.
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(localFolder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    if (error) {
        m_errorText = "Cannot read the folder \"" + CString(localFolder.string()) + "\": " + error.message().c_str();
        return false;
    }
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().native() < b.path().filename().native();
    });

    for (const fs::directory_entry& entry : entries) {
        std::string name = entry.path().filename().string();
        // A link to a folder is not followed, so a loop cannot recurse forever;
        // anything but files and folders (pipes, sockets) is left alone.
        bool isLink = entry.is_symlink(error);
        if (entry.is_regular_file(error)) {
            ReportUploading(FileProgressKind, CString(name));
            if (!UploadFile(entry.path(), name))
                return false;
        } else if (!isLink && entry.is_directory(error) && name[0] != '.') {
            if (!UploadSubfolder(CString(entry.path().string())))
                return false;
        }
        if (IsInterrupted())
            return true;
    }
    return true;
}

bool CFtpUploader::UploadFile(const fs::path& localFile, const std::string& name)
{
    CString remoteName = m_remoteCurrent.Child(name).Text();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(localFile.c_str(), "rb"));
    std::error_code error;
    auto size = fs::file_size(localFile, error);
    if (!file || error)
        return Fail(UploadFileFailed, "Cannot read the file \"" + CString(localFile.string()) + "\".");
    int result = Perform(Request::Upload, m_remoteCurrent.UrlPath(name), file.get(), static_cast<long long>(size));
    if (result != CURLE_OK)
        return Fail(UploadFileFailed, "Cannot upload the file \"" + remoteName + "\": " + CurlErrorText(result));
    return true;
}

bool CFtpUploader::Fail(int code, const CString& text)
{
    m_errorCode = code;
    m_errorText = text;
    return false;
}

// libcurl's text of the result, and its first detailed message of the
// transfer when there is one.
CString CFtpUploader::CurlErrorText(int result) const
{
    if (!IsConnected())
        return "not connected to an FTP server";
    CString text = curl_easy_strerror(static_cast<CURLcode>(result));
    if (m_curlError[0] != '\0')
        text += CString(" (") + m_curlError.data() + ")";
    return text;
}
