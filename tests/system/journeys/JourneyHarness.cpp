/*
 * Runs the real program inside a gtest case while a second thread plays the person at the screen.
 * SetUp starts a balance, or joins the one an earlier phase started, and takes the bus, the port
 * and the control sockets from its ready line. Run then gives the calling thread to the program's
 * event loop and the steps to a driver thread. Restarts are played by further processes of the
 * same test: RunNextPhase spawns them itself, while RunOnTheBalance follows the ones the balance
 * starts. The phases share the sandbox root, where small files under run/ carry the phase count
 * and the failures from one process to the next.
 */
#include "JourneyHarness.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "CasePerProcess.h"
#include "DeviceSteps.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "main/GUI_Program.h"

namespace Journeys {

namespace {

// The program runs once per process: a run of several journeys gives each its own.
[[maybe_unused]] const bool kOneJourneyEach = TestSupport::RunEachCaseInAProcessOfItsOwn();

// A variable that is set but empty counts as not set.
std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// What a restart of the balance does in a journey: the program's event loop ends with
// the restart's code.
class ProgramEnd final : public BalanceInterface::IMP_BalanceAccess_C::SystemActions_I {
 public:
  void Wait(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
  bool SwitchOffWeighingModule() override { return true; }
  void ExitEventLoop(int code) override { QCoreApplication::exit(code); }
  bool SwitchRootfsPartition() override { return false; }
};

}  // namespace

// Counts the lines that contain the text, not its occurrences: a line that holds it twice adds
// one. Files directly in the folder are read, those in subfolders are not.
int LoggedTimes(const std::string& root, const std::string& line) {
  // A log that cannot be read holds no line: a check for none must not pass on it.
  const std::string folder = root + "/mnt/data/app-data/logs";
  // With the error code the iterator does not throw when the folder cannot be opened, and the test
  // gets a readable failure.
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) {
    ADD_FAILURE() << "the program's log folder " << folder << " cannot be read: " << ec.message();
    return -1;
  }
  int times = 0;
  int files = 0;
  for (const auto& entry : entries) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    if (!file) {
      ADD_FAILURE() << "the program's log " << entry.path() << " cannot be read";
      return -1;
    }
    ++files;
    for (std::string text; std::getline(file, text);) times += text.find(line) != std::string::npos ? 1 : 0;
  }
  if (files == 0) {
    ADD_FAILURE() << "the program's log folder " << folder << " holds no log";
    return -1;
  }
  return times;
}

// ---- Journey ----

namespace {
// The set is made at its first use, because JOURNEY_STARTED_BY_THE_BALANCE fills it while static
// objects of other source files are being initialised, in an order that C++ leaves open.
std::set<std::string>& StartedByTheBalanceNames() {
  static std::set<std::string> names;
  return names;
}
}  // namespace

// Returns a value so that the macro can call it as the initialiser of a static constant; false
// means that the name was in the set already.
bool Journey::MarkStartedByTheBalance(const char* name) { return StartedByTheBalanceNames().insert(name).second; }

// Compares the case's name without its suite, so cases of the same name in two suites of one
// program are marked together. Outside a running test there is no test info and the answer is
// false.
bool Journey::StartedByTheBalance() const {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  return info != nullptr && StartedByTheBalanceNames().count(info->name()) > 0;
}

namespace {

// The phase a start of the program by the balance runs, counted in the root: 2 at the
// first start.
int NextPhaseOnTheBalance(const std::string& root) {
  const std::string file = root + "/run/journey-phase";
  // Without the file the read fails and last stays 1: the first start writes and returns 2. The
  // next start reads 2 and returns 3.
  int last = 1;
  std::ifstream(file) >> last;
  std::ofstream(file, std::ios::trunc) << last + 1;
  return last + 1;
}

// The last size bytes of the file, or all of a shorter one. A file that does not exist gives an
// empty text, which RunOnTheBalance reads as no failed phase.
std::string Tail(const std::string& path, size_t size) {
  std::ifstream file(path);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return text.size() > size ? text.substr(text.size() - size) : text;
}

// Where a phase the balance started notes that it failed: the balance starts the next one
// after a restart whatever the exit code of the last.
std::string FailedPhases(const std::string& root) { return root + "/run/journey-failed-phases"; }

}  // namespace

// A process gets here in one of three ways: started by the balance, spawned by RunNextPhase with a
// phase above 1, or as the first phase, which starts the balance. All three leave m_root and
// m_ready filled, and the rest of the set-up reads nothing else.
void Journey::SetUp() {
  // Qt reads the platform when the application object is made, so it is set before Run; a platform
  // chosen from outside is kept.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  m_phase = std::atoi(EnvOr("BELSORA_JOURNEY_PHASE", "1").c_str());
  if (const char* ready = std::getenv("BELSORA_BALANCE_READY"); ready != nullptr && StartedByTheBalance()) {
    m_onTheBalance = true;
    m_root = EnvOr("BELSORA_JOURNEY_ROOT", "");
    m_ready = ready;
    ASSERT_FALSE(m_root.empty()) << "the balance's start of a journey needs the root of its first phase";
    ::setenv("BELSORA_ROOT", m_root.c_str(), 1);
    // Replaces the phase read from the environment, since the count in the root is what moves on
    // from one start to the next.
    m_phase = NextPhaseOnTheBalance(m_root);
  } else if (m_phase > 1) {
    m_root = EnvOr("BELSORA_JOURNEY_ROOT", "");
    m_ready = EnvOr("BELSORA_JOURNEY_BALANCE", "");
    ASSERT_FALSE(m_root.empty() || m_ready.empty()) << "a later phase needs the root and the balance of the first";
    ::setenv("BELSORA_ROOT", m_root.c_str(), 1);
  } else {
    m_root = EnvOr("BELSORA_ROOT", "");
    ASSERT_FALSE(m_root.empty() || m_root == "/") << "journeys run in a sandbox root";
    StartBalance();
    // A failed ASSERT in StartBalance returns from that function alone, so the failure has to be
    // looked for here before the ready line is used.
    if (HasFatalFailure()) return;
  }
  const QJsonObject ready = QJsonDocument::fromJson(QByteArray::fromStdString(m_ready)).object();
  ASSERT_TRUE(ready.value(QStringLiteral("ready")).toBool()) << m_ready;
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ready.value(QStringLiteral("bus")).toString().toStdString().c_str(), 1);
  // A later phase learns the port here alone; in the first phase this takes the place of the port
  // from FreePort.
  m_kvelPort = static_cast<uint16_t>(ready.value(QStringLiteral("kvel_port")).toInt());
  m_sim =
      std::make_unique<seriallink_test::SimClient>(ready.value(QStringLiteral("sim_control")).toString().toStdString());
  m_devices =
      std::make_unique<seriallink_test::SimClient>(ready.value(QStringLiteral("devices")).toString().toStdString());
}

// Called in the first phase. Its ASSERTs need a function that returns void, so the outcome is told
// by the failure they record.
void Journey::StartBalance() {
  m_kvelPort = FreePort();
  ASSERT_NE(m_kvelPort, 0);
  // The firmware files belong in the resource folder beside the program: this one.
  char self[4096];
  // readlink writes no terminating zero: one byte of the array is kept back for it and it is set
  // by hand below.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  const std::string programDir = std::string(self).substr(0, std::string(self).rfind('/'));
  std::vector<std::string> program;
  std::vector<std::string> programEnv;
  if (StartedByTheBalance()) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The balance is given this very test program, with a filter that runs the present case and no
    // other.
    program = {self, "--gtest_filter=" + std::string(test->test_suite_name()) + "." + test->name()};
    programEnv = {"BELSORA_JOURNEY_ROOT=" + m_root, TestSupport::CaseChildEnvironment()};
  }
  // Has to come before Start, which reads the flag while it builds the command line.
  if (EthernetOff()) m_balance.SeedEthernetOff();
  const std::string failed = m_balance.Start(programDir, m_kvelPort, Paced(), program, programEnv);
  ASSERT_TRUE(failed.empty()) << failed << "; see " << m_root << "/run/";
  m_ready = m_balance.Ready();
}

// In a later phase m_balance was never started, so Stop does nothing there and the first phase's
// balance runs on for the phases that follow.
void Journey::TearDown() {
  // Appended, one number a line, so that a later phase does not wipe out what an earlier one
  // noted.
  if (m_onTheBalance && HasFailure()) std::ofstream(FailedPhases(m_root), std::ios::app) << m_phase << '\n';
  m_sim.reset();
  m_devices.reset();
  m_balance.Stop();
}

// The program keeps the calling thread until its event loop ends. The started callback makes the
// Screen and the driver thread, and both refer to locals of this function, so the driver is joined
// before it returns.
void Journey::Run(const std::function<void(Screen&)>& steps, int exitCode) {
  int argc = 1;
  char name[] = "belsora";
  char* argv[] = {name, nullptr};
  std::thread driver;
  std::unique_ptr<Screen> screen;
  HMI::GUI_ProgramOptions options;
  // Started by the balance, the program ends as belsora does: a restart's code reboots,
  // which the restart service hands to the balance.
  options.deviceActions = m_onTheBalance;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string artefacts = std::string(BELSORA_TEST_ARTEFACTS) + "/journeys/" +
                                (test ? std::string(test->test_suite_name()) + "." + test->name() : "journey");
  std::mutex endMutex;
  std::condition_variable endChanged;
  bool ended = false;
  options.started = [&](QQmlApplicationEngine& engine) {
    // A restart, reset or restore ends the program as on the device, and nothing more:
    // the balance's module stays, and the machine is never touched.
    if (!m_onTheBalance)
      BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(std::make_shared<ProgramEnd>());
    // Failures go through ADD_FAILURE, which records them without leaving the steps; the steps
    // decide by the returned bool whether to go on.
    Screen::Reports reports{[](const std::string& message) { ADD_FAILURE() << message; },
                            [test] {
                              return test ? QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name())
                                          : QStringLiteral("journey");
                            }};
    screen = std::make_unique<Screen>(engine, artefacts, std::move(reports));
    driver = std::thread([&] {
      steps(*screen);
      // A journey that ends in a restart leaves the end to the program, within a minute.
      std::unique_lock<std::mutex> lock(endMutex);
      // With exit code 0 the first test is true and the program is told to end at once. With exit
      // code 1 the driver waits up to 60 s for the program to end by itself; if it does not, it is
      // ended with 0, and the comparison with the expected code fails instead of the test hanging.
      if (exitCode == 0 || !endChanged.wait_for(lock, 60s, [&] { return ended; }))
        PostToGui([] { QCoreApplication::exit(0); });
    });
  };
  EXPECT_EQ(HMI::GUI_RunProgram(argc, argv, options), exitCode);
  {
    // Set under the lock, so that the driver cannot miss the change between checking the flag and
    // going to sleep.
    std::lock_guard<std::mutex> lock(endMutex);
    ended = true;
  }
  endChanged.notify_all();
  // If the program ended before it called started, there is no driver to join.
  if (driver.joinable()) driver.join();
}

// Blocks until the child has ended, so the balance this process owns outlives the phase that uses
// it. The child may call this again, which then starts the phase after its own.
testing::AssertionResult Journey::RunNextPhase() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = "--gtest_filter=" + std::string(test->test_suite_name()) + "." + test->name();
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return testing::AssertionFailure() << "cannot find this program";
  self[n] = '\0';
  const pid_t pid = Spawn({self, filter},
                          {"BELSORA_JOURNEY_PHASE=" + std::to_string(m_phase + 1), "BELSORA_JOURNEY_ROOT=" + m_root,
                           "BELSORA_JOURNEY_BALANCE=" + m_ready, TestSupport::CaseChildEnvironment()},
                          nullptr, nullptr);
  if (pid <= 0) return testing::AssertionFailure() << "the next phase did not start";
  // Ten minutes for the whole phase, including any further phases it starts in turn.
  const int status = WaitForChild(pid, 600s);
  if (status < 0) {
    ::kill(pid, SIGKILL);
    return testing::AssertionFailure() << "phase " << m_phase + 1 << " did not end";
  }
  // A child killed by a signal has no exit code, so WIFEXITED is asked first.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "phase " << m_phase + 1 << " failed (wait status " << status
                                     << "); its output is above";
}

// Reads the balance's lines until one is not a start. With starts = 2 the run passes on "started",
// "started", "ended" with code 0, in that order. A line that is neither, or the empty one after a
// timeout, fails with the end of the program's log.
testing::AssertionResult Journey::RunOnTheBalance(int starts) {
  const std::string log = m_root + "/run/belsora.log";
  int started = 0;
  for (;;) {
    // A phase may take minutes (a backup, a restore); a start of the program far less.
    const std::string line = m_balance.NextLine(600s);
    if (line.find("\"program\": \"started\"") != std::string::npos) {
      ++started;
      continue;
    }
    if (line.find("\"program\": \"ended\"") == std::string::npos)
      return testing::AssertionFailure() << "after " << started << " starts the balance said \"" << line
                                         << "\"; the program's output ends:\n"
                                         << Tail(log, 20000);
    // Looked at before the count and the code, because the last run can end with 0 although an
    // earlier phase failed.
    const std::string failed = Tail(FailedPhases(m_root), 200);
    if (!failed.empty())
      return testing::AssertionFailure() << "phases that failed: " << failed << "; the program's output ends:\n"
                                         << Tail(log, 20000);
    if (started != starts || line.find("\"code\": 0") == std::string::npos)
      return testing::AssertionFailure() << "the program ended (" << line << ") after " << started << " of " << starts
                                         << " starts; its output ends:\n"
                                         << Tail(log, 20000);
    return testing::AssertionSuccess();
  }
}

// to_chars writes the shortest text that reads back as the same number, with a point in any
// locale, as JSON needs it: 0.1 becomes 0.1, not 0,1.
bool Journey::Load(double grams, int settleMs) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, grams).ptr;
  return seriallink_test::SimClient::Ok(
      Sim().Call("set_load", "\"grams\": " + std::string(text, end) + ", \"settle_ms\": " + std::to_string(settleMs)));
}

namespace {
// The JSON string of a text.
std::string Quoted(const std::string& text) {
  // The text is written as an array of one string and the brackets are cut off, which leaves the
  // escaping to Qt: a"b becomes ["a\"b"] and then "a\"b" with its quotes.
  return QJsonDocument(QJsonArray{QString::fromStdString(text)})
      .toJson(QJsonDocument::Compact)
      .mid(1)
      .chopped(1)
      .toStdString();
}
}  // namespace

// The argument counts for a printer and a stick and is ignored for other kinds. A refusal adds a
// failure here, so callers need only look for the empty node.
std::string Journey::Plug(const std::string& kind, const std::string& arg) {
  std::string args = "\"kind\": " + Quoted(kind);
  if (kind == "printer") args += ", \"model\": " + Quoted(arg);
  if (kind == "stick" && !arg.empty()) args += ", \"folder\": " + Quoted(arg);
  const std::string reply = m_devices->Call("plug", args);
  const QJsonObject device = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
  if (!device.value(QStringLiteral("ok")).toBool()) {
    ADD_FAILURE() << "plugging the " << kind << " was refused: " << reply;
    return {};
  }
  const QJsonObject result = device.value(QStringLiteral("result")).toObject();
  if (kind == "stick") m_stickFolder = result.value(QStringLiteral("folder")).toString().toStdString();
  return result.value(QStringLiteral("node")).toString().toStdString();
}

std::string Journey::AddedPrinter(Screen& screen) {
  AddOnTheConverter(screen, QStringLiteral("Printer"));
  // AddOnTheConverter returns nothing, so a fatal failure inside it shows only in the test's own
  // state.
  if (testing::Test::HasFatalFailure()) return std::string();
  if (!screen.WaitForPage(181) || !screen.Press(QStringLiteral("Save")) || !screen.WaitForPage(172)) {
    ADD_FAILURE() << "the printer was not saved";
    return std::string();
  }
  const std::string printer = PlugOpenedRx10();
  // Pressed even when the printer did not open its channel; the empty node still tells the caller.
  screen.Key(Qt::Key_Home);
  return printer;
}

std::string Journey::PlugOpenedRx10() {
  const std::string printer = Plug("printer", "RX-10");
  if (printer.empty()) return {};
  // Asks whether what was received begins with the selection, so anything the balance sends
  // straight after it does no harm.
  if (!WaitUntil([&] { return Received(printer).rfind(kRx10ChannelOpened, 0) == 0; }, 60s)) {
    ADD_FAILURE() << "the balance did not open the RX-10's channel: [" << Received(printer) << "]";
    return {};
  }
  return printer;
}

bool Journey::Unplug(const std::string& kind) {
  const std::string reply = m_devices->Call("unplug", "\"kind\": " + Quoted(kind));
  if (seriallink_test::SimClient::Ok(reply)) return true;
  ADD_FAILURE() << "unplugging the " << kind << " was refused: " << reply;
  return false;
}

bool Journey::PressFootSwitch() {
  const std::string reply = m_devices->Call("press", "\"kind\": \"footswitch\"");
  if (seriallink_test::SimClient::Ok(reply)) return true;
  ADD_FAILURE() << "the foot switch was not pressed: " << reply;
  return false;
}

bool Journey::Scan(const std::string& code) {
  const std::string reply = m_devices->Call("scan", "\"kind\": \"reader\", \"code\": " + Quoted(code));
  if (seriallink_test::SimClient::Ok(reply)) return true;
  ADD_FAILURE() << "the reader did not scan " << code << ": " << reply;
  return false;
}

// The node's last part names the file: /dev/sda1 gives sda1.out. A file that cannot be opened
// reads the same as nothing sent.
std::string Journey::Received(const std::string& node) const {
  QFile file(QString::fromStdString(m_root + "/run/devices/" + node.substr(node.rfind('/') + 1) + ".out"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Opens a connection of its own for the command. The limit holds for the first line; after that
// 300 ms without a line ends the reply. An empty list means no connection or no answer.
QStringList Journey::Kvel(const std::string& command, std::chrono::milliseconds limit) {
  QStringList lines;
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(m_kvelPort);
  if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(s);
    return lines;
  }
  // MSG_NOSIGNAL turns a connection closed by the other side into an error, where SIGPIPE would
  // end the whole test program.
  const std::string line = command + "\r\n";
  (void)::send(s, line.data(), line.size(), MSG_NOSIGNAL);
  std::string buffer;
  std::string first = seriallink_test::SimClient::ReadLine(s, buffer, static_cast<int>(limit.count()));
  while (!first.empty()) {
    // A line of nothing but the carriage return is not empty at the loop's check, so it is kept as
    // an empty string and the reading goes on.
    if (first.back() == '\r') first.pop_back();
    lines << QString::fromStdString(first);
    // The rest of a reply of several lines follows at once.
    first = seriallink_test::SimClient::ReadLine(s, buffer, 300);
  }
  ::close(s);
  return lines;
}

}  // namespace Journeys
