/*
 * Runs the factory balance tool as a child process and holds it by two pipes, one to its standard
 * input and one from its standard output. Start builds the command line, spawns the tool and takes
 * its first line as the ready line; NextLine reads on from the same pipe and buffer. Stop closes
 * the input first, which asks the tool to end, and then waits for it.
 */
#include "FactoryBalance.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "SimHarness.h"

extern char** environ;

namespace Journeys {

using namespace std::chrono_literals;

// Binding to port 0 makes the kernel choose a free port, and getsockname reads back which one it
// took.
uint16_t FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(s);
  return port;
}

// waitpid has no time limit, so it is polled every 20 ms, at least once even with a limit of 0.
// The result is the raw wait status: exit code 1 arrives as 256, to be read with WEXITSTATUS.
int WaitForChild(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(20ms);
  }
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int* input, int* output) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  for (const std::string& e : extraEnv) {
    // The name keeps its equals sign, so that "A=2" replaces "A=1" but leaves "AB=1" alone.
    const std::string name = e.substr(0, e.find('=') + 1);
    env.erase(std::remove_if(env.begin(), env.end(), [&](const std::string& x) { return x.rfind(name, 0) == 0; }),
              env.end());
    env.push_back(e);
  }
  // The pointers lead into the strings of a and env, which must not change before execve. All is
  // built before the fork, as the child of a process with threads should not allocate.
  std::vector<char*> argv;
  std::vector<std::string> a = args;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  // Close-on-exec keeps these ends out of other children, where a copy of the write end would hold
  // the input open. The copies dup2 makes at 0 and 1 lack the flag and survive execve.
  if (input != nullptr && ::pipe2(in, O_CLOEXEC) != 0) return -1;
  if (output != nullptr && ::pipe2(out, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // It ends with the test, even when the test is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (input != nullptr) ::dup2(in[0], 0);
    if (output != nullptr) ::dup2(out[1], 1);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (input != nullptr) {
    ::close(in[0]);
    *input = in[1];
  }
  if (output != nullptr) {
    ::close(out[1]);
    *output = out[0];
  }
  return pid;
}

FactoryBalance::~FactoryBalance() { Stop(); }

std::string FactoryBalance::Start(const std::string& programDir, uint16_t kvelPort, bool paced,
                                  const std::vector<std::string>& program, const std::vector<std::string>& programEnv) {
  int output = -1;
  std::vector<std::string> args = {
      "/usr/bin/python3", std::string(BELSORA_SOURCE_DIR) + "/tools/factory-balance/factory-balance",
      "--build",          BELSORA_BUILD_DIR,
      "--program-dir",    programDir,
      "--kvel-port",      std::to_string(kvelPort)};
  if (!paced) args.push_back("--sim-arg=--no-pacing");
  if (m_ethernetOff) args.push_back("--ethernet-off");
  if (!program.empty()) {
    args.push_back("--program=" + program.front());
    for (size_t i = 1; i < program.size(); ++i) args.push_back("--program-arg=" + program[i]);
  }
  m_pid = Spawn(args, programEnv, &m_input, &output);
  if (m_pid <= 0) return "the balance did not start";
  m_ready = seriallink_test::SimClient::ReadLine(output, m_buffer, 120000);
  // Only a balance that runs the program says more.
  if (program.empty()) {
    ::close(output);
  } else {
    m_output = output;
  }
  if (m_ready.find("\"ready\": true") == std::string::npos) return "the balance did not come up (" + m_ready + ")";
  return {};
}

std::string FactoryBalance::NextLine(std::chrono::milliseconds limit) {
  if (m_output < 0) return {};
  return seriallink_test::SimClient::ReadLine(m_output, m_buffer, static_cast<int>(limit.count()));
}

// Each member goes back to -1, so a second call, as from the destructor, does nothing.
void FactoryBalance::Stop() {
  if (m_input >= 0) {
    ::close(m_input);
    m_input = -1;
  }
  if (m_output >= 0) {
    ::close(m_output);
    m_output = -1;
  }
  if (m_pid > 0) {
    if (WaitForChild(m_pid, 30s) < 0) {
      ::kill(m_pid, SIGKILL);
      (void)WaitForChild(m_pid, 10s);
    }
    m_pid = -1;
  }
}

}  // namespace Journeys
