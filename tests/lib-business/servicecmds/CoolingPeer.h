#pragma once
// The cooling board on "/dev/ttymxc5", played on a pseudo-terminal under the sandbox
// root: it answers each request line from its table (CR LF added), or stays silent
// for a request it has no answer for. The slave side stays open here as well, so the
// terminal's own open and close never hang the line up.

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ServiceTest {

class CoolingPeer {
 public:
  // root: the sandbox root; the link is root/dev/ttymxc5.
  explicit CoolingPeer(const std::string& root) {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) return;
    const char* name = ::ptsname(m_master);
    if (name == nullptr) return;
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (m_slave >= 0 && ::tcgetattr(m_slave, &raw) == 0) {
      ::cfmakeraw(&raw);
      (void)::tcsetattr(m_slave, TCSANOW, &raw);
    }
    std::filesystem::create_directories(root + "/dev");
    m_link = root + "/dev/ttymxc5";
    std::error_code ignored;
    std::filesystem::remove(m_link, ignored);
    std::filesystem::create_symlink(name, m_link);
    if (::pipe2(m_stop, O_CLOEXEC) != 0) return;
    m_thread = std::thread([this] { Run(); });
  }
  ~CoolingPeer() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
    if (m_thread.joinable()) {
      (void)!::write(m_stop[1], "x", 1);
      m_thread.join();
    }
    for (int fd : {m_stop[0], m_stop[1], m_slave, m_master})
      if (fd >= 0) ::close(fd);
  }
  CoolingPeer(const CoolingPeer&) = delete;
  CoolingPeer& operator=(const CoolingPeer&) = delete;

  bool Ready() const { return m_thread.joinable(); }
  // The answer to a request line; an answer sent as is (raw), without CR LF added.
  void Answer(const std::string& request, const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[request] = line + "\r\n";
  }
  void AnswerRaw(const std::string& request, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[request] = bytes;
  }
  void Silence() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.clear();
  }
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
  }

 private:
  void Run() {
    std::string pending;
    for (;;) {
      pollfd fds[2]{{m_master, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents != 0) return;
      char buffer[256];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      if (n <= 0) return;
      pending.append(buffer, static_cast<size_t>(n));
      // Most requests end in CR LF, the light's in LF alone.
      for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
        std::string request = pending.substr(0, eol);
        pending.erase(0, eol + 1);
        if (!request.empty() && request.back() == '\r') request.pop_back();
        std::string answer;
        {
          std::lock_guard<std::mutex> lock(m_mutex);
          m_requests.push_back(request);
          const auto found = m_answers.find(request);
          if (found != m_answers.end()) answer = found->second;
        }
        if (!answer.empty()) (void)!::write(m_master, answer.data(), answer.size());
      }
    }
  }

  int m_master{-1};
  int m_slave{-1};
  int m_stop[2]{-1, -1};
  std::string m_link;
  std::mutex m_mutex;
  std::map<std::string, std::string> m_answers;
  std::vector<std::string> m_requests;
  std::thread m_thread;
};

}  // namespace ServiceTest
