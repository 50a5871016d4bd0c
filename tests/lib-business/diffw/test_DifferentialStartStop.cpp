// Differential weighing started and stopped 500 times against the weighing-module
// simulator, as the work screen does it: the series started from the caller's thread
// (the screen calls the start directly), the zero, tare, accept and stop keys through
// the business message queue, while the simulator's weights and stability come in and
// the load changes and the screens write settings; every 50 rounds the application is switched away and back from the
// caller's thread, as the activity selection does (away to none: this program builds
// no other application). A watchdog ends the run with every
// thread's stack when a step does not come within its deadline.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "AppSimFixture.h"
#include "DifferentialBench.h"
#include "StateFixture.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;
using namespace std::chrono_literals;

// Each step kicks it; a step that takes longer than the deadline prints the stacks of
// every thread of this process and aborts, so that a hang fails the test with its
// cause instead of running into the time-out of the test run.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds deadline) : m_deadline(deadline), m_thread([this] { Watch(); }) {
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
  }
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_done = true;
    }
    m_cond.notify_all();
    m_thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Kick(std::string step) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_step = std::move(step);
      ++m_kicks;
    }
    m_cond.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_done) {
      const uint64_t seen = m_kicks;
      if (m_cond.wait_for(lock, m_deadline, [&] { return m_done || m_kicks != seen; })) continue;
      std::fprintf(stderr, "watchdog: no progress for %llds in step: %s\n", static_cast<long long>(m_deadline.count()),
                   m_step.c_str());
      Stacks();
      std::abort();
    }
  }
  static void Stacks() {
    const std::string pid = std::to_string(::getpid());
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(2, 1);
      ::execlp("gdb", "gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt", nullptr);
      ::_exit(127);
    }
    if (child > 0) ::waitpid(child, nullptr, 0);
  }

  const std::chrono::seconds m_deadline;
  std::mutex m_mutex;
  std::condition_variable m_cond;
  std::string m_step;
  uint64_t m_kicks{0};
  bool m_done{false};
  std::thread m_thread;
};

class DifferentialStartStop : public AppTest::AppSimFixture {
 protected:
  void BeforeStart() override {
    SimCall("set_params", R"("values": [{"ident": 339, "hex": "030000000000008000005c4301000000"}])");
  }
  void TearDown() override {
    app.reset();
    AppSimFixture::TearDown();
  }
  // A key of the work screen, through the business message queue as the screen sends it.
  static void Key(uint32_t event) {
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(
        SYS_BalanceExecute_C::kKeyEvent, (static_cast<uint32_t>(APP_TYPE_DIFFERENTIAL_WEIGHING) << 16) | event));
  }
  void Place(double grams) { SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 30"); }
  // From the caller's thread, as the activity selection switches applications.
  bool SwitchTo(APP_ApplicationType_E type) {
    APP_ApplicationManager_C::Instance()->ActivateApplication(type, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_DifferentialWeighingAppl_C>(Current());
    if (type == APP_TYPE_NONE) return Current() == nullptr;
    return Current() != nullptr && Current()->GetApplicationType() == type;
  }

  std::shared_ptr<APP_DifferentialWeighingAppl_C> app;
};

// The screens' settings writes meanwhile: each goes to the store at once and to the
// storage through the business message queue, whose thread then tells the observers,
// the application among them.
class SettingsWriter {
 public:
  SettingsWriter()
      : m_thread([this] {
          auto* owner = UTL_DataOwner_C::Instance();
          auto value = std::make_unique<BALTypes>();
          uint32_t length = 0;
          if (!owner->GetUserDataOrDefault(kReportSettings, *value, length)) return;
          while (!m_stop.load()) {
            (void)owner->SetUserData(kReportSettings, value.get());
            std::this_thread::sleep_for(1ms);  // the pace of a person's edits, sped up
          }
        }) {}
  ~SettingsWriter() {
    m_stop.store(true);
    m_thread.join();
  }
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

 private:
  static constexpr uint16_t kReportSettings = 61610;  // differential weighing's report layout
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

TEST_F(DifferentialStartStop, StartedAndStopped500TimesItNeverHangs) {
  ConfigureDifferential({.mode = 2, .samples = 3, .backWeighings = 2, .sequence = 1});
  ASSERT_TRUE(Activate(APP_TYPE_DIFFERENTIAL_WEIGHING));
  app = std::dynamic_pointer_cast<APP_DifferentialWeighingAppl_C>(Current());
  ASSERT_NE(app, nullptr);
  Watchdog watchdog(60s);
  SettingsWriter writer;
  constexpr int kRounds = 500;
  for (int round = 0; round < kRounds; ++round) {
    const std::string at = "round " + std::to_string(round);
    if (round > 0 && round % 50 == 0) {
      watchdog.Kick(at + ": switching away and back");
      ASSERT_TRUE(SwitchTo(APP_TYPE_NONE)) << at;
      ASSERT_TRUE(SwitchTo(APP_TYPE_DIFFERENTIAL_WEIGHING)) << at;
      ASSERT_NE(app, nullptr) << at;
    }
    // An empty pan, a sample already on it or one still settling when the series starts.
    Place(round % 3 == 0 ? 0.0 : 10.0 + round % 7);
    watchdog.Kick(at + ": start");
    ASSERT_TRUE(app->startByIndex(1, true)) << at;
    switch (round % 4) {
      case 0:
        Key(24);  // zero
        break;
      case 1:
        Key(23);  // tare
        break;
      case 2:
        Key(27);  // accept
        break;
      default:
        break;
    }
    if (round % 2 == 1) Place(0.0);
    watchdog.Kick(at + ": stop");
    Key(34);
    ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_DIFFERENTIAL_IDLE; }))
        << at << ": state " << app->GetState();
  }
  watchdog.Kick("done");
}

}  // namespace
}  // namespace DifferentialTest
