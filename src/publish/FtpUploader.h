#pragma once

#include "base/CString.h"
#include "publish/FtpRemotePath.h"
#include "publish/UploadProgressSink.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

// Frees a libcurl easy handle (kept as void* so that users of the uploader
// need no libcurl header).
struct FtpCurlHandleDeleter {
    void operator()(void* handle) const;
};

// Uploads a folder tree to an FTP server over libcurl. One uploader serves
// one upload on one thread: configure, Connect, UploadFolder, destroy.
//
// The login happens in Connect, so that wrong credentials fail there. TLS is
// used whenever the server offers it (explicit FTPS, control and data), with
// the server's certificate verified; plain FTP only with a server that offers
// no TLS. Credentials go to libcurl as options, never into a URL or a message.
// Transfers are binary and in active mode, except in passive mode through a
// proxy (an HTTP proxy, tunnelled), which the server cannot connect back
// through, and on an encrypted session, whose active data connections
// libcurl 7.87/7.88 would leave unencrypted. The local tree is read by full
// paths, in name order; the process's current folder is never changed.
//
// On failure the operations return false and leave an error code and a text.
class CFtpUploader {
public:
    enum ErrorCode {
        NoError = 0,
        CreateFolderFailed = 1, // a remote folder cannot be created, or entering the target failed
        ChangeFolderFailed = 2, // the remote current folder cannot be changed
        UploadFileFailed = 3,   // a file upload failed
        SessionFailed = 4,      // the client library cannot be started
        BadAddress = 5,         // the server address cannot be parsed
        ConnectFailed = 6,      // connection, TLS (certificate) or login failed
    };

    static constexpr int FileProgressKind = 1;

    CFtpUploader();
    ~CFtpUploader();
    CFtpUploader(const CFtpUploader&) = delete;
    CFtpUploader& operator=(const CFtpUploader&) = delete;

    // A flag that callers may set; the uploader does not read it.
    void SetFlag(unsigned char flag) { m_flag = flag; }

    void SetUserName(const CString& userName) { m_userName = userName; }
    void SetPassword(const CString& password) { m_password = password; }
    // "host:port" of an HTTP proxy; empty for a direct connection.
    void SetProxy(const CString& proxy) { m_proxy = proxy; }
    // A file of trusted certificates (PEM) in place of the system's.
    void SetCertificateAuthorities(const CString& pemFile) { m_caFile = pemFile; }
    // Not owned; may be null.
    void SetProgressSink(CUploadProgressSink* sink) { m_sink = sink; }

    // Connects and logs in to the server given as "host", "host:port" or an
    // ftp:// address. A second Connect drops the first connection.
    bool Connect(const CString& server);

    // Uploads what the local folder holds into the remote folder ('/' or '\'
    // separated; a leading separator means the server's root, otherwise the
    // login folder is the start; empty means the current remote folder),
    // creating the remote folder and every sub-folder that is missing.
    // Sub-folders whose names begin with "." are skipped. After each file
    // the sink is asked whether to stop; an interrupted upload returns true.
    bool UploadFolder(const CString& localFolder, const CString& remoteFolder);

    // Makes sure every folder of the path exists on the server, creating
    // the missing ones. A path with a leading separator makes the root the
    // current remote folder first.
    bool EnterRemotePath(const CString& remotePath);

    // Uploads the local sub-folder into the remote folder of the same name
    // below the current one (created when missing).
    bool UploadSubfolder(const CString& localSubfolder);

    // True when the remote folder (relative to the current one, or from the
    // root with a leading separator) exists. The current folder is unchanged.
    bool ChangeRemoteDir(const CString& remoteFolder);

    void ReportUploading(int kind, const CString& fileName);
    bool IsInterrupted() const;

    int GetErrorCode() const { return m_errorCode; }
    const CString& GetErrorText() const { return m_errorText; }

private:
    enum class Request { Probe, CreateFolder, Upload };

    bool IsConnected() const { return m_curl != nullptr; }
    int Perform(Request request, const std::string& urlPath, void* file = nullptr, long long size = 0);
    bool FolderExists(const CFtpRemotePath& folder);
    bool EnsureFolder(const CFtpRemotePath& folder);
    bool EnterCurrent(const CFtpRemotePath& folder);
    bool WalkFolder(const std::filesystem::path& localFolder);
    bool UploadFile(const std::filesystem::path& localFile, const std::string& name);
    bool Fail(int code, const CString& text);
    CString CurlErrorText(int result) const;

    std::unique_ptr<void, FtpCurlHandleDeleter> m_curl;
    std::string m_baseUrl;          // "ftp://host:port/" of the connection
    CFtpRemotePath m_remoteCurrent; // where the next relative name is resolved
    std::array<char, 256> m_curlError{};
    unsigned char m_flag = 1;
    CString m_userName;
    CString m_password;
    CString m_proxy;
    CString m_caFile;
    CUploadProgressSink* m_sink = nullptr;
    int m_errorCode = NoError;
    CString m_errorText;
};
