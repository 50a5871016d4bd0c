#include "JourneyHarness.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "CasePerProcess.h"
#include "TouchTargets.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "main/GUI_Program.h"

extern char** environ;

namespace Journeys {

using namespace Touch;

namespace {

// The program runs once per process: a run of several journeys gives each its own.
[[maybe_unused]] const bool kOneJourneyEach = TestSupport::RunEachCaseInAProcessOfItsOwn();

struct Candidate {
  QQuickItem* item;
  QPointF centre;  // in the scene
};

std::vector<Candidate> Matching(QQuickWindow* window, const QString& key, QStringList* reasons) {
  std::vector<QQuickItem*> all;
  Collect(window->contentItem(), all);
  std::vector<Candidate> found;
  for (QQuickItem* item : all) {
    if (item->objectName() != key && PlainText(item) != key) continue;
    QPointF centre;
    const QString why = Unpressable(window, item, &centre);
    if (why.isEmpty()) {
      found.push_back({item, centre});
    } else if (reasons != nullptr) {
      reasons->append(why);
    }
  }
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    return a.centre.y() != b.centre.y() ? a.centre.y() < b.centre.y() : a.centre.x() < b.centre.x();
  });
  return found;
}

QString Dump(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts) quoted << QLatin1Char('"') + text + QLatin1Char('"');
  return quoted.join(QStringLiteral(", "));
}

std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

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

// Waits for the child up to the time; its wait status, or -1 when it did not end.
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
    const std::string name = e.substr(0, e.find('=') + 1);
    env.erase(std::remove_if(env.begin(), env.end(), [&](const std::string& x) { return x.rfind(name, 0) == 0; }),
              env.end());
    env.push_back(e);
  }
  std::vector<char*> argv;
  std::vector<std::string> a = args;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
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

bool OnGuiThread() { return qApp != nullptr && QThread::currentThread() == qApp->thread(); }

void PostToGui(std::function<void()> fn) { QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection); }

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (OnGui(condition)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return OnGui(condition);
}

int LoggedTimes(const std::string& root, const std::string& line) {
  int times = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/mnt/data/app-data/logs", ec)) {
    std::ifstream file(entry.path());
    for (std::string text; std::getline(file, text);) times += text.find(line) != std::string::npos ? 1 : 0;
  }
  return times;
}

// ---- Screen ----

Screen::Screen(QQmlApplicationEngine& engine, std::string artefacts)
    : m_engine(engine), m_artefacts(std::move(artefacts)) {}

QQuickWindow* Screen::Window() const { return HMI::GUI_ProgramWindow(m_engine); }

int Screen::Page() const {
  return OnGui([] { return HMI::GUI_CurrentPage(); });
}

bool Screen::WaitForPage(int page, std::chrono::milliseconds limit) {
  if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit)) return true;
  ADD_FAILURE() << Where(QStringLiteral("waiting for page %1").arg(page));
  return false;
}

QStringList Screen::Texts() const {
  return OnGui([this] {
    QQuickWindow* window = Window();
    QStringList texts;
    if (window == nullptr) return texts;
    std::vector<QQuickItem*> all;
    Collect(window->contentItem(), all);
    struct Seen {
      QPointF at;
      QString text;
    };
    std::vector<Seen> seen;
    for (QQuickItem* item : all) {
      const QString text = PlainText(item);
      if (text.isEmpty() || EffectiveOpacity(item) <= 0.01) continue;
      const QRectF visible = VisibleRect(window, item);
      if (visible.isEmpty()) continue;
      const QPointF centre = visible.center();
      const QQuickItem* drawn = TopmostAt(window->contentItem(), centre, Drawn);
      if (drawn == nullptr || !Related(drawn, item)) continue;
      seen.push_back({centre, text});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
      return qRound(a.at.y()) != qRound(b.at.y()) ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (const Seen& s : seen) texts << s.text;
    return texts;
  });
}

bool Screen::Sees(const QString& text) const {
  const QStringList texts = Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const QString& shown) {
    return shown == text || shown.split(QLatin1Char('\n')).contains(text);
  });
}

bool Screen::WaitForText(const QString& text, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (Sees(text)) return true;
    std::this_thread::sleep_for(50ms);
  }
  if (Sees(text)) return true;
  ADD_FAILURE() << Where(QStringLiteral("waiting for the text \"%1\"").arg(text));
  return false;
}

bool Screen::WaitUntilGone(const QString& text, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (!Sees(text)) return true;
    std::this_thread::sleep_for(50ms);
  }
  if (!Sees(text)) return true;
  ADD_FAILURE() << Where(QStringLiteral("waiting for the text \"%1\" to go").arg(text));
  return false;
}

bool Screen::CanPress(const QString& textOrName, QString* why) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return false;
    QStringList reasons;
    const bool can = !Matching(window, textOrName, &reasons).empty();
    if (!can && why != nullptr)
      *why = reasons.isEmpty() ? QStringLiteral("nothing of that text or name") : reasons.join(QStringLiteral("; "));
    return can;
  });
}

bool Screen::Press(const QString& textOrName, std::chrono::milliseconds limit) {
  return PressNth(textOrName, 0, limit);
}

bool Screen::PressNth(const QString& textOrName, int nth, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  QString why;
  for (;;) {
    const bool pressed = OnGui([&] {
      QQuickWindow* window = Window();
      if (window == nullptr) return false;
      QStringList reasons;
      const std::vector<Candidate> found = Matching(window, textOrName, &reasons);
      if (static_cast<int>(found.size()) <= nth) {
        why = reasons.isEmpty() ? QStringLiteral("nothing of that text or name") : reasons.join(QStringLiteral("; "));
        return false;
      }
      const QPoint at = found[static_cast<size_t>(nth)].centre.toPoint();
      QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
      return true;
    });
    if (pressed) return true;
    if (std::chrono::steady_clock::now() >= end) break;
    // A person scrolls a list to what it holds beyond its edge.
    if (!ScrollTo(textOrName)) std::this_thread::sleep_for(50ms);
  }
  ADD_FAILURE() << Where(QStringLiteral("pressing \"%1\" (%2)").arg(textOrName, why));
  return false;
}

QVariant Screen::Property(const QString& objectName, const char* property) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return QVariant();
    std::vector<QQuickItem*> all;
    Collect(window->contentItem(), all);
    for (QQuickItem* item : all) {
      if (item->objectName() == objectName) return item->property(property);
    }
    return QVariant();
  });
}

QVariant Screen::PropertyBeside(const QString& text, const QString& objectName, const char* property) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return QVariant();
    std::vector<QQuickItem*> all;
    Collect(window->contentItem(), all);
    for (QQuickItem* item : all) {
      if (PlainText(item) != text || VisibleRect(window, item).isEmpty()) continue;
      // The nearest enclosing item that holds one: the text's own row or key.
      for (QQuickItem* around = item->parentItem(); around != nullptr; around = around->parentItem()) {
        std::vector<QQuickItem*> inside;
        Collect(around, inside);
        for (QQuickItem* beside : inside)
          if (beside->objectName() == objectName) return beside->property(property);
      }
    }
    return QVariant();
  });
}

bool Screen::Drag(QPointF from, QPointF to) {
  // Step by step from this thread, as a finger moves, so that the list sees a drag.
  const qreal top = OnGui([this] {
    QQuickWindow* window = Window();
    return window != nullptr ? PageTop(window) : -1.0;
  });
  if (top < 0) return false;
  const QPoint start(qRound(from.x()), qRound(from.y() + top));
  const QPoint stop(qRound(to.x()), qRound(to.y() + top));
  auto mouse = [this](int what, QPoint at) {
    OnGui([&] {
      QQuickWindow* window = Window();
      if (window == nullptr) return false;
      if (what == 0) QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
      if (what == 1) QTest::mouseMove(window, at);
      if (what == 2) QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
      return true;
    });
  };
  mouse(0, start);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    std::this_thread::sleep_for(16ms);
    mouse(1, start + (stop - start) * i / kSteps);
  }
  // Held still before lifting the finger: the list stops where it was dragged.
  std::this_thread::sleep_for(150ms);
  mouse(1, stop);
  mouse(2, stop);
  return true;
}

bool Screen::ScrollTo(const QString& textOrName) {
  for (int attempt = 0; attempt < 30; ++attempt) {
    struct Plan {
      bool found{false};
      bool shown{false};
      QPointF from;
      QPointF to;
      qreal contentY{0};
    };
    const Plan plan = OnGui([&] {
      Plan p;
      QQuickWindow* window = Window();
      if (window == nullptr) return p;
      std::vector<QQuickItem*> all;
      Collect(window->contentItem(), all);
      for (QQuickItem* item : all) {
        if (item->objectName() != textOrName && PlainText(item) != textOrName) continue;
        QQuickItem* list = item->parentItem();
        while (list != nullptr && !IsList(list)) list = list->parentItem();
        if (list == nullptr) continue;
        p.found = true;
        const QPointF centre = item->mapToItem(list, QPointF(item->width() / 2, item->height() / 2));
        const qreal margin = std::min<qreal>(item->height() / 2 + 4, list->height() / 2);
        if (centre.y() >= margin && centre.y() <= list->height() - margin) {
          p.shown = true;
          return p;
        }
        // Half a list at a time, towards the item.
        const qreal step = std::clamp(centre.y() - list->height() / 2, -list->height() * 0.45, list->height() * 0.45);
        const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        const qreal top = PageTop(window);
        p.from = QPointF(middle.x(), middle.y() - top + step / 2);
        p.to = QPointF(middle.x(), middle.y() - top - step / 2);
        p.contentY = list->property("contentY").toReal();
        return p;
      }
      return p;
    });
    if (!plan.found) return false;
    if (plan.shown) return true;
    (void)Drag(plan.from, plan.to);
    // Until the list has come to rest.
    (void)WaitUntil(
        [&] {
          QQuickWindow* window = Window();
          if (window == nullptr) return true;
          std::vector<QQuickItem*> all;
          Collect(window->contentItem(), all);
          return std::none_of(all.begin(), all.end(),
                              [](QQuickItem* item) { return IsList(item) && item->property("moving").toBool(); });
        },
        5s);
  }
  return false;
}

void Screen::Key(int qtKey) {
  OnGui([&] {
    if (QQuickWindow* window = Window()) QTest::keyClick(window, static_cast<Qt::Key>(qtKey));
    return true;
  });
}

void Screen::Type(const QString& text) {
  OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return true;
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(window, static_cast<char>(c.unicode()));
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(window, &press);
      QCoreApplication::sendEvent(window, &release);
    }
    return true;
  });
}

QString Screen::Shot(const QString& name) const {
  const QString folder = QString::fromStdString(m_artefacts);
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  const bool written = OnGui([&] {
    QQuickWindow* window = Window();
    return window != nullptr && HMI::GUI_WriteWindowPng(*window, path);
  });
  return written ? path : QString();
}

std::string Screen::Where(const QString& step) const {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QStringLiteral("%1.%2-%3")
                           .arg(test ? test->test_suite_name() : "journey", test ? test->name() : "step")
                           .arg(++m_shots);
  const QString shot = Shot(name);
  return QStringLiteral("%1 failed on page %2; the screen shows: %3; picture: %4")
      .arg(step)
      .arg(Page())
      .arg(Dump(Texts()), shot.isEmpty() ? QStringLiteral("(none)") : shot)
      .toStdString();
}

// ---- Journey ----

void Journey::SetUp() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  m_phase = std::atoi(EnvOr("BELSORA_JOURNEY_PHASE", "1").c_str());
  if (m_phase > 1) {
    m_root = EnvOr("BELSORA_JOURNEY_ROOT", "");
    m_ready = EnvOr("BELSORA_JOURNEY_BALANCE", "");
    ASSERT_FALSE(m_root.empty() || m_ready.empty()) << "a later phase needs the root and the balance of the first";
    ::setenv("BELSORA_ROOT", m_root.c_str(), 1);
  } else {
    m_root = EnvOr("BELSORA_ROOT", "");
    ASSERT_FALSE(m_root.empty() || m_root == "/") << "journeys run in a sandbox root";
    StartBalance();
    if (HasFatalFailure()) return;
  }
  const QJsonObject ready = QJsonDocument::fromJson(QByteArray::fromStdString(m_ready)).object();
  ASSERT_TRUE(ready.value(QStringLiteral("ready")).toBool()) << m_ready;
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ready.value(QStringLiteral("bus")).toString().toStdString().c_str(), 1);
  m_kvelPort = static_cast<uint16_t>(ready.value(QStringLiteral("kvel_port")).toInt());
  m_sim =
      std::make_unique<seriallink_test::SimClient>(ready.value(QStringLiteral("sim_control")).toString().toStdString());
  m_devices =
      std::make_unique<seriallink_test::SimClient>(ready.value(QStringLiteral("devices")).toString().toStdString());
}

void Journey::StartBalance() {
  m_kvelPort = FreePort();
  ASSERT_NE(m_kvelPort, 0);
  int output = -1;
  // The firmware files belong in the resource folder beside the program: this one.
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  const std::string programDir = std::string(self).substr(0, std::string(self).rfind('/'));
  std::vector<std::string> args = {"/usr/bin/python3", BELSORA_SOURCE_DIR "/tools/factory-balance/factory-balance",
                                   "--build",          BELSORA_BUILD_DIR,
                                   "--program-dir",    programDir,
                                   "--kvel-port",      std::to_string(m_kvelPort)};
  if (!Paced()) args.push_back("--sim-arg=--no-pacing");
  m_balancePid = Spawn(args, {}, &m_balanceInput, &output);
  ASSERT_GT(m_balancePid, 0) << "the balance did not start";
  std::string buffer;
  m_ready = seriallink_test::SimClient::ReadLine(output, buffer, 120000);
  ::close(output);
  ASSERT_NE(m_ready.find("\"ready\": true"), std::string::npos)
      << "the balance did not come up (" << m_ready << "); see " << m_root << "/run/";
}

void Journey::TearDown() {
  m_sim.reset();
  m_devices.reset();
  if (m_balanceInput >= 0) {
    ::close(m_balanceInput);
    m_balanceInput = -1;
  }
  if (m_balancePid > 0) {
    if (WaitForChild(m_balancePid, 30s) < 0) {
      ::kill(m_balancePid, SIGKILL);
      (void)WaitForChild(m_balancePid, 10s);
    }
    m_balancePid = -1;
  }
}

void Journey::Run(const std::function<void(Screen&)>& steps, int exitCode) {
  int argc = 1;
  char name[] = "belsora";
  char* argv[] = {name, nullptr};
  std::thread driver;
  std::unique_ptr<Screen> screen;
  HMI::GUI_ProgramOptions options;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string artefacts = std::string(BELSORA_TEST_ARTEFACTS) + "/journeys/" +
                                (test ? std::string(test->test_suite_name()) + "." + test->name() : "journey");
  std::mutex endMutex;
  std::condition_variable endChanged;
  bool ended = false;
  options.started = [&](QQmlApplicationEngine& engine) {
    // A restart, reset or restore ends the program as on the device, and nothing more:
    // the balance's module stays, and the machine is never touched.
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(std::make_shared<ProgramEnd>());
    screen = std::make_unique<Screen>(engine, artefacts);
    driver = std::thread([&] {
      steps(*screen);
      // A journey that ends in a restart leaves the end to the program, within a minute.
      std::unique_lock<std::mutex> lock(endMutex);
      if (exitCode == 0 || !endChanged.wait_for(lock, 60s, [&] { return ended; }))
        PostToGui([] { QCoreApplication::exit(0); });
    });
  };
  EXPECT_EQ(HMI::GUI_RunProgram(argc, argv, options), exitCode);
  {
    std::lock_guard<std::mutex> lock(endMutex);
    ended = true;
  }
  endChanged.notify_all();
  if (driver.joinable()) driver.join();
}

testing::AssertionResult Journey::RunNextPhase() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = "--gtest_filter=" + std::string(test->test_suite_name()) + "." + test->name();
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return testing::AssertionFailure() << "cannot find this program";
  self[n] = '\0';
  const pid_t pid = Spawn({self, filter},
                          {"BELSORA_JOURNEY_PHASE=" + std::to_string(m_phase + 1), "BELSORA_JOURNEY_ROOT=" + m_root,
                           "BELSORA_JOURNEY_BALANCE=" + m_ready},
                          nullptr, nullptr);
  if (pid <= 0) return testing::AssertionFailure() << "the next phase did not start";
  const int status = WaitForChild(pid, 600s);
  if (status < 0) {
    ::kill(pid, SIGKILL);
    return testing::AssertionFailure() << "phase " << m_phase + 1 << " did not end";
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "phase " << m_phase + 1 << " failed (wait status " << status
                                     << "); its output is above";
}

bool Journey::Load(double grams, int settleMs) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, grams).ptr;
  return seriallink_test::SimClient::Ok(
      Sim().Call("set_load", "\"grams\": " + std::string(text, end) + ", \"settle_ms\": " + std::to_string(settleMs)));
}

namespace {
// The JSON string of a text.
std::string Quoted(const std::string& text) {
  return QJsonDocument(QJsonArray{QString::fromStdString(text)})
      .toJson(QJsonDocument::Compact)
      .mid(1)
      .chopped(1)
      .toStdString();
}
}  // namespace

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

std::string Journey::Received(const std::string& node) const {
  QFile file(QString::fromStdString(m_root + "/run/devices/" + node.substr(node.rfind('/') + 1) + ".out"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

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
  const std::string line = command + "\r\n";
  (void)::send(s, line.data(), line.size(), MSG_NOSIGNAL);
  std::string buffer;
  std::string first = seriallink_test::SimClient::ReadLine(s, buffer, static_cast<int>(limit.count()));
  while (!first.empty()) {
    if (first.back() == '\r') first.pop_back();
    lines << QString::fromStdString(first);
    // The rest of a reply of several lines follows at once.
    first = seriallink_test::SimClient::ReadLine(s, buffer, 300);
  }
  ::close(s);
  return lines;
}

}  // namespace Journeys
