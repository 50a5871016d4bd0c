#pragma once
// The project's PC peer (tools/pc-rpc-peer) as a child process of a test, driven by
// JSON commands on its standard input; each command's reply line is parsed with Qt's
// JSON reader. The peer ends with the test, also when the test is killed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace PcRpcTest {

class PcPeerProcess {
 public:
  PcPeerProcess() {
    const std::string entry = std::string(BELSORA_SOURCE_DIR) + "/tools/pc-rpc-peer/pc-rpc-peer";
    std::vector<std::string> args = {"/usr/bin/python3", entry, "--control", "--trace"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    m_pid = ::fork();
    if (m_pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_stdin = in[1];
    m_stdout = out[0];
    if (m_pid < 0) throw std::runtime_error("peer not started");
    if (!Object(ReadLine(20000)).value("ready").toBool()) throw std::runtime_error("peer not ready");
  }
  ~PcPeerProcess() {
    if (m_stdin >= 0) {
      (void)!::write(m_stdin, "{\"cmd\": \"quit\"}\n", 16);
      ::close(m_stdin);
    }
    if (m_pid > 0) {
      int status = 0;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
          ::kill(m_pid, SIGKILL);
          ::waitpid(m_pid, &status, 0);
          break;
        }
        pollfd p{m_stdout, POLLIN, 0};
        (void)::poll(&p, 1, 50);  // the peer's last output, or its end
        char sink[256];
        if ((p.revents & POLLIN) != 0 && ::read(m_stdout, sink, sizeof sink) <= 0) p.revents = 0;
      }
    }
    if (m_stdout >= 0) ::close(m_stdout);
  }
  PcPeerProcess(const PcPeerProcess&) = delete;
  PcPeerProcess& operator=(const PcPeerProcess&) = delete;

  // One command ("{\"cmd\": ...}"); its reply, empty when none came in time.
  QJsonObject Command(const std::string& json, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const std::string line = json + "\n";
    if (::write(m_stdin, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return {};
    return Object(ReadLine(static_cast<int>(limit.count())));
  }
  static bool Ok(const QJsonObject& reply) { return reply.value("ok").toBool(); }

 private:
  static QJsonObject Object(const std::string& line) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
  }
  std::string ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const size_t end = m_buffer.find('\n');
      if (end != std::string::npos) {
        std::string line = m_buffer.substr(0, end);
        m_buffer.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return {};
      pollfd p{m_stdout, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[8192];
      const ssize_t n = ::read(m_stdout, chunk, sizeof chunk);
      if (n <= 0) return {};
      m_buffer.append(chunk, static_cast<size_t>(n));
    }
  }

  pid_t m_pid{-1};
  int m_stdin{-1};
  int m_stdout{-1};
  std::string m_buffer;
};

}  // namespace PcRpcTest
