#pragma once

#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

// A temporary folder, removed with everything in it.
class TempFolder {
public:
    const std::filesystem::path& Path() const { return m_path; }

private:
    ScratchFolder m_folder;
    std::filesystem::path m_path{m_folder.Path()};
};

// A real FTP server on 127.0.0.1 (tests/data/ftp/ftpserver.py) serving its
// own temporary root for one user, optionally with a tunnelling HTTP proxy. It is stopped by closing its stdin; it
// also ends by itself after a bounded time, so a crashed test leaves nothing.
class FtpTestServer {
public:
    static constexpr const char* User = "tourist";
    static constexpr const char* Password = "s3cret-Pa55";

    enum class Security { Plain, Tls };
    explicit FtpTestServer(Security security = Security::Plain, bool withProxy = false);
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    bool IsRunning() const { return m_port > 0; }
    int Port() const { return m_port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
    const std::filesystem::path& Root() const { return m_root.Path(); }
    // The self-signed certificate of a TLS server.
    std::filesystem::path Certificate() const { return m_work.Path() / "cert.pem"; }
    // The names of the commands the server received, one a line.
    std::string CommandLog() const;
    int ProxyPort() const { return m_proxyPort; }
    // The request lines the proxy received, one a line.
    std::string ProxyLog() const;

private:
    void Stop();

    TempFolder m_root;
    TempFolder m_work;
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_port = 0;
    int m_proxyPort = 0;
};

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();
