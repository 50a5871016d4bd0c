// The service tool's connection with a recording environment: the request, idle and
// channel idle timers driven through the scheduler's handler (its thread unstarted),
// the posted jobs run by the test as the business message thread would.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "system/timer/SYS_TimerScheduler.h"

namespace {

using namespace BalanceBusiness;
using Calls = std::vector<std::string>;
using Token = MAN_PIVEConnection_C::Token;

class Recorder final : public MAN_PIVEConnection_C::Environment_I {
 public:
  uint32_t OperatingMode() override { return mode; }
  bool IsApproved() override { return approved; }
  uint32_t CheckEnterAvailable() override {
    Note("check");
    return block;
  }
  void NotifyBlocked(uint32_t reason) override { Note("blocked " + std::to_string(reason)); }
  void RaiseEvent(uint32_t event) override { Note("event " + std::to_string(event)); }
  void ActivateServiceToolApplication() override { Note("application 53"); }
  void ReturnToLastApplication() override { Note("last application"); }
  void RestartServiceApplicationIdleTimer() override { Note("service idle restart"); }
  void DisableRestModes() override { Note("rest modes off"); }
  void EnableRestModes() override { Note("rest modes on"); }
  void EnableProxyTimers(bool enable) override { Note(enable ? "proxy timers on" : "proxy timers off"); }
  void DisableToolChannels() override { Note("channels off"); }
  bool Post(uint32_t job, uint32_t param) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back("post " + std::to_string(job));
    m_posted.emplace_back(job, param);
    return true;
  }

  // What the business message thread would do now.
  void RunPosted() {
    std::vector<std::pair<uint32_t, uint32_t>> jobs;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      jobs.swap(m_posted);
    }
    for (const auto& [job, param] : jobs) MAN_PIVEConnection_C::Instance()->RunJob(job, param);
  }
  Calls Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_calls, {});
  }

  std::atomic<uint32_t> mode{0};
  std::atomic<bool> approved{false};
  std::atomic<uint32_t> block{0};

 private:
  void Note(std::string call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
  }
  std::mutex m_mutex;
  Calls m_calls;
  std::vector<std::pair<uint32_t, uint32_t>> m_posted;
};

constexpr int kToolChannel = 3;

class PiveConnection : public testing::Test {
 protected:
  void SetUp() override {
    PlatformCore::SYS_TimerScheduler_C::Release();
    (void)PlatformCore::SYS_TimerScheduler_C::Instance();  // ticked by the test
    Tool()->Release();
    Tool()->Init();
    Tool()->SetEnvironment(&env);
    SecurityCore::CMD_Reset_AccessRight();
    SecurityCore::CMD_SetPiveConnected(false);
    (void)env.Take();
  }
  void TearDown() override {
    (void)Tool()->SetPive3Connection(false);
    env.RunPosted();
    Tool()->Release();
    Tool()->SetEnvironment(nullptr);
    PlatformCore::SYS_TimerScheduler_C::Release();
  }
  static MAN_PIVEConnection_C* Tool() { return MAN_PIVEConnection_C::Instance(); }
  static void Tick(unsigned ms) { PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(ms); }
  // Minutes of ticks, a minute at a time.
  static void Minutes(unsigned minutes) {
    for (unsigned i = 0; i < minutes; ++i) Tick(60000);
  }
  void Connect(int channel = kToolChannel) {
    Tool()->SetPive3ConnectionRequest();
    Tool()->SetCurrentRandomToken(Token{1, 2, 3});
    ASSERT_TRUE(Tool()->SetPive3Connection(true));
    Tool()->SetPive3Channel(channel);
    (void)env.Take();
  }
  static bool Before(int connection) {
    return SYS_KVELCommandMngr_C::Instance()->ProcessBeforeCommand(connection, "SI");
  }

  Recorder env;
};

TEST_F(PiveConnection, AnUnansweredRequestFallsBackAfterSixtySeconds) {
  SecurityCore::CMD_EnableAccessRight(0x3FF);
  Tool()->SetPive3ConnectionRequest();
  EXPECT_EQ(Tool()->GetPive3Status(), MAN_PIVEConnection_C::kPending);
  // The request reset the rights to those of the working state.
  EXPECT_FALSE(SecurityCore::CMD_IsRightsAccessible(0x02));
  Tool()->SetPive3Channel(kToolChannel);
  Tool()->SetCurrentRandomToken(Token{9, 9, 9});
  SecurityCore::CMD_EnableAccessRight(0x3FF);

  Tick(59000);
  EXPECT_EQ(Tool()->GetPive3Status(), MAN_PIVEConnection_C::kPending);
  Tick(1000);
  EXPECT_EQ(Tool()->GetPive3Status(), MAN_PIVEConnection_C::kDisconnected);
  EXPECT_EQ(Tool()->GetPive3Channel(), -1);
  Token token{};
  EXPECT_FALSE(Tool()->GetCurrentRandomToken(token)) << "the token went with the request";
  EXPECT_FALSE(SecurityCore::CMD_PiveConnected());
  EXPECT_FALSE(SecurityCore::CMD_IsRightsAccessible(0x02)) << "rights reset again";
  EXPECT_TRUE(SecurityCore::CMD_IsRightsAccessible(0x3C1));
  // Nothing else was told: no event, no application, no rest mode.
  EXPECT_EQ(env.Take(), Calls{});
}

TEST_F(PiveConnection, ResetsTheRightsByOperatingModeAndApproval) {
  struct Row {
    uint32_t mode;
    bool approved;
    bool extraKept;  // a right outside the working state survives (no reset)
    bool zeroAndTare;
  };
  const Row rows[] = {
      {0, false, false, true},
      {0, true, false, false},
      {1, false, true, true},
      {2, true, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.mode) + (row.approved ? " approved" : ""));
    env.mode = row.mode;
    env.approved = row.approved;
    SecurityCore::CMD_Reset_AccessRight();
    SecurityCore::CMD_EnableAccessRight(0x02);
    EXPECT_TRUE(Tool()->resetCommandAccessRight());
    EXPECT_EQ(SecurityCore::CMD_IsRightsAccessible(0x02), row.extraKept);
    EXPECT_EQ(SecurityCore::CMD_IsRightsAccessible(0x80), row.zeroAndTare);
    EXPECT_TRUE(SecurityCore::CMD_IsRightsAccessible(0x01));
  }
}

TEST_F(PiveConnection, ConnectsByOperatingMode) {
  struct Row {
    uint32_t mode;
    Calls connect;
    Calls disconnect;
  };
  const Row rows[] = {
      {0,
       {"application 53", "rest modes off", "proxy timers off"},
       {"event 136", "last application", "rest modes on", "proxy timers on"}},
      {1, {"event 135", "rest modes off", "proxy timers off"}, {"event 136", "rest modes on", "proxy timers on"}},
      {2, {"event 135", "rest modes off", "proxy timers off"}, {"event 136", "rest modes on", "proxy timers on"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    env.mode = row.mode;
    Tool()->SetPive3ConnectionRequest();
    (void)env.Take();
    EXPECT_TRUE(Tool()->SetPive3Connection(true));
    EXPECT_EQ(env.Take(), row.connect);
    EXPECT_TRUE(Tool()->GetPive3Connection());
    EXPECT_TRUE(SecurityCore::CMD_PiveConnected());
    Tool()->SetPive3Channel(kToolChannel);
    EXPECT_TRUE(SecurityCore::CMD_PiveConnected(kToolChannel));
    EXPECT_FALSE(SecurityCore::CMD_PiveConnected(kToolChannel + 1));

    EXPECT_TRUE(Tool()->SetPive3Connection(false));
    EXPECT_EQ(env.Take(), row.disconnect);
    EXPECT_EQ(Tool()->GetPive3Status(), MAN_PIVEConnection_C::kDisconnected);
    EXPECT_EQ(Tool()->GetPive3Channel(), -1);
    EXPECT_FALSE(SecurityCore::CMD_PiveConnected(kToolChannel));
  }
}

TEST_F(PiveConnection, AConnectWithoutAPendingRequestChangesNothing) {
  // Never asked, and asked but answered after the 60-s window.
  EXPECT_FALSE(Tool()->SetPive3Connection(true));
  Tool()->SetPive3ConnectionRequest();
  Tick(60000);
  (void)env.Take();
  EXPECT_FALSE(Tool()->SetPive3Connection(true));
  EXPECT_EQ(env.Take(), Calls{}) << "logout, sleep, power saving, trigger and publishing timers untouched";
  EXPECT_FALSE(Tool()->GetPive3Connection());
  EXPECT_FALSE(SecurityCore::CMD_PiveConnected());
  // A disconnect while not connected only enables the publishing timers.
  EXPECT_FALSE(Tool()->SetPive3Connection(false));
  EXPECT_EQ(env.Take(), Calls{"proxy timers on"});
}

TEST_F(PiveConnection, OnlyCommandsOnTheToolsChannelKeepTheConnection) {
  Connect();
  Minutes(119);
  EXPECT_FALSE(Before(kToolChannel + 1)) << "the hook never takes the line";
  EXPECT_EQ(env.Take(), Calls{});
  Tick(60000);
  // The time-out is posted, not run on the scheduler thread.
  EXPECT_EQ(env.Take(), Calls{"post 0"});
  EXPECT_TRUE(Tool()->GetPive3Connection());
  env.RunPosted();
  EXPECT_EQ(env.Take(), (Calls{"event 136", "last application", "rest modes on", "proxy timers on"}));
  EXPECT_FALSE(Tool()->GetPive3Connection());
  Token token{};
  EXPECT_FALSE(Tool()->GetCurrentRandomToken(token));

  Connect();
  Minutes(119);
  EXPECT_FALSE(Before(kToolChannel));
  EXPECT_EQ(env.Take(), Calls{"service idle restart"});
  Minutes(119);
  EXPECT_EQ(env.Take(), Calls{}) << "counted afresh from the command";
  EXPECT_TRUE(Tool()->GetPive3Connection());
  // The user interface restarts it too.
  Tool()->RestartPive3IdleTimer();
  Minutes(119);
  EXPECT_TRUE(Tool()->GetPive3Connection());
  EXPECT_EQ(env.Take(), Calls{});
}

TEST_F(PiveConnection, AClientAfterTheToolOnItsChannelNumberDoesNotKeepTheConnection) {
  Connect();
  Minutes(60);
  EXPECT_FALSE(Before(kToolChannel));
  EXPECT_EQ(env.Take(), Calls{"service idle restart"}) << "the tool's own session keeps it";
  // The tool's peer goes without a disconnect; the next client on that connection polls
  // every minute.
  SecurityCore::CMD_CommandMngr_C::Instance()->ConnectionClosed(kToolChannel);
  for (int minute = 0; minute < 119; ++minute) {
    EXPECT_FALSE(Before(kToolChannel));
    Tick(60000);
  }
  EXPECT_EQ(env.Take(), Calls{});
  EXPECT_TRUE(Tool()->GetPive3Connection());
  (void)Before(kToolChannel);
  Tick(60000);
  EXPECT_EQ(env.Take(), Calls{"post 0"}) << "two hours after the tool's last command";
  env.RunPosted();
  EXPECT_EQ(env.Take(), (Calls{"event 136", "last application", "rest modes on", "proxy timers on"}));
  EXPECT_FALSE(Tool()->GetPive3Connection());
}

TEST_F(PiveConnection, APostedTimeOutLeavesALaterConnectionAlone) {
  Connect();
  Minutes(120);
  EXPECT_EQ(env.Take(), Calls{"post 0"});
  // Before the message thread gets to it the tool leaves and connects again.
  ASSERT_TRUE(Tool()->SetPive3Connection(false));
  Connect();
  env.RunPosted();
  EXPECT_EQ(env.Take(), Calls{});
  EXPECT_TRUE(Tool()->GetPive3Connection());
}

TEST_F(PiveConnection, TheChannelIdleHourRemovesTheChannelsOnce) {
  Tool()->StartPIVEChannelIdelTimer();
  Minutes(59);
  EXPECT_EQ(env.Take(), Calls{});
  Tick(60000);
  EXPECT_EQ(env.Take(), Calls{"post 1"});
  env.RunPosted();
  EXPECT_EQ(env.Take(), Calls{"channels off"});
  Minutes(180);
  EXPECT_EQ(env.Take(), Calls{}) << "an expired channel idle timer is not started again";
  // Nor by a disconnect, until the channels are enabled again.
  Connect();
  (void)Tool()->SetPive3Connection(false);
  (void)env.Take();
  Minutes(61);
  EXPECT_EQ(env.Take(), Calls{});
}

TEST_F(PiveConnection, TheChannelIdleTimerWaitsWhileConnected) {
  Tool()->StartPIVEChannelIdelTimer();
  Minutes(30);
  Connect();
  Minutes(100);
  EXPECT_EQ(env.Take(), Calls{});
  ASSERT_TRUE(Tool()->SetPive3Connection(false));
  (void)env.Take();
  Minutes(59);
  EXPECT_EQ(env.Take(), Calls{}) << "a full hour again after the disconnect";
  Tick(60000);
  env.RunPosted();
  EXPECT_EQ(env.Take(), (Calls{"post 1", "channels off"}));
}

TEST_F(PiveConnection, ChecksTheSystemOnlyWhileNotConnected) {
  struct Row {
    uint32_t block;
    Calls calls;
  };
  const Row rows[] = {
      {0, {"check"}},
      {1, {"check"}},  // standby: no notice
      {3, {"check", "blocked 3"}},
      {5, {"check", "blocked 5"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.block);
    env.block = row.block;
    EXPECT_EQ(Tool()->CheckPive3ConnectionAvailable(), row.block);
    EXPECT_EQ(env.Take(), row.calls);
  }
  Connect();
  env.block = 3;
  EXPECT_EQ(Tool()->CheckPive3ConnectionAvailable(), 0u);
  EXPECT_EQ(env.Take(), Calls{}) << "connected: the system is not asked";
}

TEST_F(PiveConnection, HandsTheTokenOutOnlyWhileOneIsStored) {
  Token token{};
  token.fill(0xEE);
  EXPECT_FALSE(Tool()->GetCurrentRandomToken(token));
  EXPECT_EQ(token[0], 0xEE) << "left as it was";
  Tool()->SetCurrentRandomToken(Token{7, 8});
  EXPECT_TRUE(Tool()->GetCurrentRandomToken(token));
  EXPECT_EQ(token, (Token{7, 8}));
  EXPECT_TRUE(Tool()->TakeCurrentRandomToken(token));
  EXPECT_FALSE(Tool()->GetCurrentRandomToken(token));
  // A disconnect wipes it too.
  Connect();
  Tool()->SetCurrentRandomToken(Token{5});
  ASSERT_TRUE(Tool()->SetPive3Connection(false));
  EXPECT_FALSE(Tool()->GetCurrentRandomToken(token));
}

// The before-hook, the scheduler's ticks and the user interface's calls at once; the
// posted jobs run on a fourth thread. TSan and ASan judge; the state stays one of three.
TEST_F(PiveConnection, TheHookTheTimersAndTheCallersMeetWithoutARace) {
  constexpr int kRounds = 400;
  std::atomic<bool> done{false};
  std::thread hook([&] {
    while (!done.load()) (void)Before(kToolChannel);
  });
  std::thread ticks([&] {
    while (!done.load()) Tick(30 * 60000);
  });
  std::thread messages([&] {
    while (!done.load()) env.RunPosted();
  });
  for (int round = 0; round < kRounds; ++round) {
    Tool()->StartPIVEChannelIdelTimer();
    Tool()->SetPive3ConnectionRequest();
    if (Tool()->SetPive3Connection(true)) Tool()->SetPive3Channel(kToolChannel);
    Tool()->RestartPive3IdleTimer();
    if (round % 3 == 0) (void)Tool()->SetPive3Connection(false);
    EXPECT_LE(Tool()->GetPive3Status(), MAN_PIVEConnection_C::kDisconnected);
    (void)env.Take();
  }
  done.store(true);
  hook.join();
  ticks.join();
  messages.join();
}

}  // namespace
