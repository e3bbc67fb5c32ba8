#include "FtpTestServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {
constexpr int StartTimeoutMs = 30000;
constexpr auto StopTimeout = std::chrono::seconds(10);
constexpr const char* LifetimeSeconds = "240";
} // namespace

FtpTestServer::FtpTestServer(Security security, bool withProxy)
{
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }

    std::vector<std::string> args = {QM_PYTHON3,   std::string(QM_TEST_DATA_DIR) + "/ftp/ftpserver.py",
                                     "--root",     m_root.Path().string(),
                                     "--user",     User,
                                     "--password", Password,
                                     "--log",      (m_work.Path() / "commands.log").string(),
                                     "--lifetime", LifetimeSeconds};
    if (withProxy) {
        args.push_back("--proxy-log");
        args.push_back((m_work.Path() / "proxy.log").string());
    }
    if (security == Security::Tls) {
        args.push_back("--tls-dir");
        args.push_back(m_work.Path().string());
    }
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    int spawned = posix_spawn(&m_pid, QM_PYTHON3, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    m_stdin = toChild[1];
    if (spawned != 0) {
        m_pid = -1;
        close(fromChild[0]);
        return;
    }

    // The first line the server prints holds its port and the proxy's.
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{fromChild[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[64];
        ssize_t got = read(fromChild[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, static_cast<size_t>(got));
    }
    close(fromChild[0]);
    std::istringstream(line) >> m_port >> m_proxyPort;
}

FtpTestServer::~FtpTestServer()
{
    Stop();
}

void FtpTestServer::Stop()
{
    if (m_stdin >= 0)
        close(m_stdin);
    m_stdin = -1;
    if (m_pid <= 0)
        return;
    auto deadline = std::chrono::steady_clock::now() + StopTimeout;
    while (waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_pid = -1;
}

namespace {
std::string ReadLog(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

std::string FtpTestServer::CommandLog() const
{
    return ReadLog(m_work.Path() / "commands.log");
}

std::string FtpTestServer::ProxyLog() const
{
    return ReadLog(m_work.Path() / "proxy.log");
}

int UnusedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}
