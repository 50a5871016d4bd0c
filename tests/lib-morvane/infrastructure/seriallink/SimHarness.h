#pragma once
// The weighing-module simulator as a child process of a test: it publishes its pty
// as <root>/dev/ttymxc2 and is driven over its JSON control socket.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace seriallink_test {

// A JSON string literal of text.
inline std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The module's definition record (339) of a one-range balance with that many decimal
// places and that capacity in grams, as an entry of the simulator's set_params values.
// Set before the terminal starts, it is what the module reports at start-up.
inline std::string DefinitionParam(int decimals, float capacity) {
  uint8_t bytes[16] = {};
  const int32_t places = decimals;
  const float lower = -0.0f;
  const uint16_t ranges = 1;
  std::memcpy(bytes, &places, 4);
  std::memcpy(bytes + 4, &lower, 4);
  std::memcpy(bytes + 8, &capacity, 4);
  std::memcpy(bytes + 12, &ranges, 2);
  std::string hex;
  for (const uint8_t b : bytes) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  return "{\"ident\": 339, \"hex\": \"" + hex + "\"}";
}

// A connection to the control socket of a simulator that runs already.
class SimClient {
 public:
  SimClient() = default;
  explicit SimClient(const std::string& control) { Connect(control); }
  ~SimClient() {
    if (m_socket >= 0) ::close(m_socket);
  }
  SimClient(const SimClient&) = delete;
  SimClient& operator=(const SimClient&) = delete;

  void Connect(const std::string& control) {
    if (m_socket >= 0) ::close(m_socket);
    m_buffer.clear();
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, control.c_str(), sizeof(address.sun_path) - 1);
    if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("control socket");
  }

  // One request: cmd plus the JSON members in args ("\"on\": true"); the reply line.
  std::string Call(const std::string& cmd, const std::string& args = "", int timeoutMs = 30000) {
    std::string request = "{\"cmd\": " + Json(cmd) + (args.empty() ? "" : ", " + args) + "}\n";
    if (::send(m_socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
      throw std::runtime_error("control send");
    return ReadLine(m_socket, m_buffer, timeoutMs);
  }
  static bool Ok(const std::string& reply) { return reply.find("\"ok\": true") != std::string::npos; }
  // Waits for an event with these fields; true when one came in time.
  bool WaitFor(const std::string& pattern, double timeoutS = 10) {
    return Ok(Call("wait_for", "\"pattern\": {" + pattern + "}, \"timeout\": " + std::to_string(timeoutS),
                   static_cast<int>(timeoutS * 1000) + 10000));
  }
  // True when no event with these fields was recorded.
  bool NoEvent(const std::string& pattern) {
    return Call("events", pattern).find("\"events\": []") != std::string::npos;
  }

  // One line from fd within the time, kept apart from what followed it in buffer; empty
  // at the end of the stream or when the time ran out.
  static std::string ReadLine(int fd, std::string& buffer, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const size_t end = buffer.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return {};
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n <= 0) return {};
      buffer.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int m_socket{-1};
  std::string m_buffer;
};

class SimProcess {
 public:
  // The weighing module on "/dev/ttymxc2" of the sandbox root, unpaced.
  explicit SimProcess(const std::string& root) : SimProcess(root, "/dev/ttymxc2", "weighing") {}
  // device is the device path ("/dev/ttymxc5"); role "weighing" or "cooling"; extra
  // goes to the simulator's command line as it stands ("--leveling", "207").
  SimProcess(const std::string& root, const std::string& device, const std::string& role,
             const std::vector<std::string>& extra = {}) {
    const std::string entry = std::string(BELSORA_SOURCE_DIR) + "/tools/weighing-module-sim/weighing-module-sim";
    m_control = role == "weighing" && device == "/dev/ttymxc2" ? root + "/run/weighing-module-sim.sock"
                                                               : root + "/run/module-sim-" + role + ".sock";
    std::vector<std::string> args = {"/usr/bin/python3", entry,    "--link", root + device, "--control",
                                     m_control,          "--role", role,     "--no-pacing"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    // The simulator ends with the test even when the test is killed, so that no
    // stray simulator outlives an interrupted run.
    m_pid = ::fork();
    if (m_pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(out[1], 1);
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    ::close(out[1]);
    if (m_pid < 0) {
      ::close(out[0]);
      throw std::runtime_error("simulator not started");
    }
    m_stdout = out[0];
    const std::string ready = SimClient::ReadLine(m_stdout, m_outBuffer, 20000);
    if (ready.find("\"ready\": true") == std::string::npos) throw std::runtime_error("simulator not ready: " + ready);
    m_client.Connect(m_control);
  }

  ~SimProcess() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGTERM);
      int status = 0;
      ::waitpid(m_pid, &status, 0);
    }
    if (m_stdout >= 0) ::close(m_stdout);
  }
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  std::string Call(const std::string& cmd, const std::string& args = "", int timeoutMs = 30000) {
    return m_client.Call(cmd, args, timeoutMs);
  }
  static bool Ok(const std::string& reply) { return SimClient::Ok(reply); }
  bool WaitFor(const std::string& pattern, double timeoutS = 10) { return m_client.WaitFor(pattern, timeoutS); }
  bool NoEvent(const std::string& pattern) { return m_client.NoEvent(pattern); }

 private:
  pid_t m_pid{-1};
  int m_stdout{-1};
  std::string m_control;
  std::string m_outBuffer;
  SimClient m_client;
};

}  // namespace seriallink_test
