// The development program of the run command against the weighing-module simulator:
// the device manager opens the KVEL service of the service settings on the loopback
// address once the business layer has started, and a host is answered on it; the
// program prints what the business layer does and follows load, zero and tare.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManagerFixture.h"
#include "SandboxRoot.h"
#include "SimHarness.h"

namespace {
using namespace std::chrono_literals;
using DeviceManagerTest::Client;

class DevProgram {
 public:
  DevProgram(const std::string& root, uint16_t port) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    const std::string rootVariable = "BELSORA_ROOT=" + root;
    // A bus path of the sandbox where nothing listens: never the machine's own bus.
    const std::string busVariable = "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + root + "/run/dbus/no-bus";
    const std::string portText = std::to_string(port);
    m_pid = ::fork();
    if (m_pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::putenv(const_cast<char*>(rootVariable.c_str()));
      ::putenv(const_cast<char*>(busVariable.c_str()));
      const char* argv[] = {BELSORA_PLATFORM_DEV, "--port", portText.c_str(), nullptr};
      ::execv(argv[0], const_cast<char* const*>(argv));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_stdin = in[1];
    m_stdout = out[0];
  }
  ~DevProgram() {
    if (m_stdin >= 0) {
      (void)!::write(m_stdin, "quit\n", 5);
      ::close(m_stdin);
    }
    if (m_pid > 0) {
      int status = 0;
      for (int i = 0; i < 200 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(50ms);
      if (::waitpid(m_pid, &status, WNOHANG) == 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
      }
    }
    if (m_stdout >= 0) ::close(m_stdout);
  }
  // Reads the output until a line holds the text; false at the limit or the end.
  bool waitFor(const std::string& text, std::chrono::seconds limit) {
    return waitUntil([&] { return m_output.find(text, m_from) != std::string::npos; }, limit);
  }
  // Reads until a printed weighing information shows the value in grams.
  bool waitForWeight(const std::string& value, std::chrono::seconds limit = 30s) {
    const std::string head = "weighing information: ";
    return waitUntil(
        [&] {
          for (size_t at = m_output.find(head, m_from); at != std::string::npos; at = m_output.find(head, at + 1)) {
            const size_t end = m_output.find('\n', at);
            if (end == std::string::npos) break;
            std::istringstream words(m_output.substr(at + head.size(), end - at - head.size()));
            std::string shown, unit;
            words >> shown >> unit;
            if (shown == value && unit == "g") return true;
          }
          return false;
        },
        limit);
  }
  // Later waits look only at what comes after this.
  void mark() { m_from = m_output.size(); }
  void send(const std::string& line) {
    ASSERT_EQ(::write(m_stdin, (line + "\n").data(), line.size() + 1), static_cast<ssize_t>(line.size() + 1));
  }
  const std::string& output() const { return m_output; }

 private:
  pid_t m_pid{-1};
  int m_stdin{-1};
  int m_stdout{-1};
  std::string m_output;
  size_t m_from{0};

  bool waitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{m_stdout, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      const ssize_t n = ::read(m_stdout, buffer, sizeof buffer);
      if (n <= 0) return false;
      m_output.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }
};

TEST(RunCommand, TheKvelServiceOfTheSettingsListensOnTheLoopbackAddress) {
  TestSupport::SandboxRoot root;
  std::filesystem::create_directories(root.path("/dev"));
  std::filesystem::create_directories(root.path("/run"));
  seriallink_test::SimProcess simulator(root.folder());
  const uint16_t port = DeviceManagerTest::freePort();
  DevProgram program(root.folder(), port);
  ASSERT_TRUE(program.waitFor("phase: host commands on 127.0.0.1:" + std::to_string(port), 90s));
  EXPECT_THAT(DeviceManagerTest::listenAddresses(port), testing::ElementsAre("0100007F"));
  Client host(port);
  ASSERT_TRUE(host.valid());
  EXPECT_EQ(host.ask("QQQ"), "ES");
  // The port may open before the module's first weight, and till then the balance answers
  // "SI I" (not now): asked again until it weighs.
  std::string reply = host.ask("SI");
  for (const auto end = std::chrono::steady_clock::now() + 60s;
       reply == "SI I" && std::chrono::steady_clock::now() < end; reply = host.ask("SI")) {
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_THAT(reply, testing::StartsWith("S "));
}

TEST(RunCommand, TheProgramPrintsTheBusinessLayerAndFollowsLoadZeroAndTare) {
  TestSupport::SandboxRoot root;
  std::filesystem::create_directories(root.path("/dev"));
  std::filesystem::create_directories(root.path("/run"));
  seriallink_test::SimProcess simulator(root.folder());
  DevProgram program(root.folder(), DeviceManagerTest::freePort());
  ASSERT_TRUE(program.waitFor("state: 2 working", 90s)) << program.output();
  EXPECT_TRUE(program.waitFor("state: 1 start-up", 1s)) << program.output();
  EXPECT_TRUE(program.waitFor("phase: initial zero", 1s)) << program.output();
  EXPECT_TRUE(program.waitFor("application: 0", 30s)) << program.output();
  EXPECT_TRUE(program.waitFor("weighing information: ", 30s)) << program.output();

  program.mark();
  program.send("load 2");
  EXPECT_TRUE(program.waitFor("load set", 10s)) << program.output();
  EXPECT_TRUE(program.waitForWeight("2.00")) << program.output();
  program.mark();
  program.send("zero");
  EXPECT_TRUE(program.waitFor("zero: reply", 10s)) << program.output();
  EXPECT_TRUE(program.waitForWeight("0.00")) << program.output();
  program.mark();
  program.send("load 102");
  EXPECT_TRUE(program.waitForWeight("100.00")) << "zeroed at 2 g: " << program.output();
  program.mark();
  program.send("tare");
  EXPECT_TRUE(program.waitFor("tare: reply", 10s)) << program.output();
  EXPECT_TRUE(program.waitForWeight("0.00")) << program.output();
}

}  // namespace
