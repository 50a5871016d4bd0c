#pragma once
// Touch journeys: the real program, in this process, on a balance as it leaves the
// factory (tools/factory-balance: the run command's own bus, services, mocks, simulator
// and seed), driven only through what a person sees and presses.
//
//   TEST_F(Journey, ChangesTheDateFormat) {
//     Run([&](Screen& screen) {
//       ASSERT_TRUE(screen.WaitForPage(24));
//       ASSERT_TRUE(screen.Press("Menu"));
//       ...
//     });
//   }
//
// What the steps can see and press is Screen's (JourneyScreen.h); a step that fails
// keeps the window's picture and the texts it showed under test-artefacts/journeys/.
//
// A journey that restarts the program runs its next phase in a new process of this test
// program on the same root and the same balance: RunNextPhase() in the first phase,
// Phase() tells which one runs.

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "FactoryBalance.h"
#include "JourneyScreen.h"
#include "SimHarness.h"

namespace Journeys {

// How often the program's log files below the root hold the line; read once the program
// has ended, as its log is written behind it. A log folder that cannot be read, or holds
// no log, adds a failure and answers -1.
int LoggedTimes(const std::string& root, const std::string& line);

// What the balance first sends an RX-10 whose channel it has opened, the character-set
// selection (ESC C S, "3" for its ANSI set, CR LF).
inline const std::string kRx10ChannelOpened =
    "\x1b"
    "CS3\r\n";

class Journey : public testing::Test {
 public:
  // Names a case of this program as a journey whose program the balance starts (below;
  // JOURNEY_STARTED_BY_THE_BALANCE beside its TEST_F), which keeps its suite's name.
  static bool MarkStartedByTheBalance(const char* name);

 protected:
  void SetUp() override;
  void TearDown() override;
  // The simulator paces its output like the real line, as under the run command; off,
  // the start-up and every exchange are quicker.
  virtual bool Paced() const { return false; }
  // The balance seeded with Ethernet off, as a new balance has it; the run command's
  // balance has it on.
  virtual bool EthernetOff() const { return false; }
  // The whole restart, as under the run command: the balance starts this test in the
  // program's place and starts it again after each restart the program asks for through
  // the restart service. Its first phase only starts the balance and waits
  // (RunOnTheBalance); phase 2 runs on the balance's first start, phase 3 on its start
  // after the restart, and so on, each with the program's own end (a restart's exit code
  // reboots).
  bool StartedByTheBalance() const;

  // Runs the program until the steps are done; its exit code is checked against exitCode.
  // Steps that end in a restart of the balance (exit code 1) press last what restarts
  // it, and the program then ends by itself.
  void Run(const std::function<void(Screen&)>& steps, int exitCode = 0);
  // 1 in the process ctest started, 2 and more in the processes RunNextPhase started.
  int Phase() const { return m_phase; }
  // Runs this test once more in a new process on the same root and balance, as a
  // restart of the program; whether that phase passed.
  testing::AssertionResult RunNextPhase();
  // The first phase of a journey StartedByTheBalance: whether the balance started this
  // test `starts` times, each after a restart the run before asked for, and the last run
  // ended without asking for one and passed. The program's output is in run/belsora.log.
  testing::AssertionResult RunOnTheBalance(int starts);

  // The simulator of this balance.
  seriallink_test::SimClient& Sim() { return *m_sim; }
  bool Load(double grams, int settleMs = 0);
  // The root of the balance and a device path below it.
  const std::string& Root() const { return m_root; }
  std::string Path(const std::string& devicePath) const { return m_root + devicePath; }
  uint16_t KvelPort() const { return m_kvelPort; }
  // One KVEL command on the host port; the reply lines.
  QStringList Kvel(const std::string& command, std::chrono::milliseconds limit = 30s);

  // A USB device plugged into the balance (tools/factory-balance/devices.py), as a
  // person plugs it: "stick" (arg: the folder that holds its files, default stick/ in
  // the root), "printer" (arg: its model, "RX-10", "RX-20", "RX-30", "RX-31"),
  // "display", "reader", "footswitch". Its node ("/dev/sda1"); empty when refused.
  std::string Plug(const std::string& kind, const std::string& arg = "");
  // An RX-10 plugged, once the balance has opened its channel (on loaded cores a while
  // after the plug; what is printed before meets no printer). Its node; empty, with a
  // failure added, when refused or not opened within 60 s.
  std::string PlugOpenedRx10();
  // An RX-10 added on the USB-RS232 converter by touch from the work page, saved, and
  // plugged once its channel opened (PlugOpenedRx10); Home pressed after. Its node; empty,
  // with a failure added, when a step failed.
  std::string AddedPrinter(Screen& screen);
  bool Unplug(const std::string& kind);
  bool PressFootSwitch();
  // A code read with the plugged barcode reader: its keys and Enter reach the balance as
  // a reader's key records do.
  bool Scan(const std::string& code);
  // The folder of the plugged stick, or of the one plugged last.
  const std::string& StickFolder() const { return m_stickFolder; }
  // What the printer, display or foot switch on that node was sent so far.
  std::string Received(const std::string& node) const;

 private:
  void StartBalance();

  int m_phase{1};
  bool m_onTheBalance{false};  // this process is the program the balance started
  std::string m_root;
  std::string m_ready;  // the balance's ready line, handed to later phases
  uint16_t m_kvelPort{0};
  FactoryBalance m_balance;
  std::unique_ptr<seriallink_test::SimClient> m_sim;
  std::unique_ptr<seriallink_test::SimClient> m_devices;
  std::string m_stickFolder;
};

}  // namespace Journeys

// A journey whose program the balance starts and starts again after its restart.
#define JOURNEY_STARTED_BY_THE_BALANCE(name) \
  [[maybe_unused]] static const bool kStartedByTheBalance_##name = ::Journeys::Journey::MarkStartedByTheBalance(#name)
