#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SandboxRoot.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/usercommands/CMD_XD11Process.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_UserCommandHandler.h"
#include "system/timer/SYS_TimerScheduler.h"

using BalanceBusiness::CMD_XD11_process_C;
using BalanceBusiness::XD11_Inputs_ST;
using namespace std::chrono_literals;

namespace {

// Every send as one unit, as the device manager writes it to the wire.
class WireChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override {}
  void SendCommandData(int connection, const std::string& text) override { Note(connection, text); }
  void SendCommandDataAndEOL(int connection, const std::string& text) override { Note(connection, text + "\r\n"); }

  std::vector<std::pair<int, std::string>> Sent() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
  }
  size_t Count(int connection) {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = 0;
    for (const auto& [c, text] : m_sent) n += c == connection && text.rfind("XD11", 0) == 0 ? 1 : 0;
    return n;
  }
  bool WaitFor(int connection, size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] {
      size_t n = 0;
      for (const auto& [c, text] : m_sent) n += c == connection && text.rfind("XD11", 0) == 0 ? 1 : 0;
      return n >= count;
    });
  }

 private:
  void Note(int connection, std::string text) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_sent.emplace_back(connection, std::move(text));
    }
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::pair<int, std::string>> m_sent;
};

// Does with XD11 what the procedure manager's before hook does, inside the core's mutex.
class Hook : public SecurityCore::CMD_UserCommandHandler_I {
 public:
  std::atomic<bool> accept{true};
  bool ProcessAfterCommand(int, const char*) override { return false; }
  bool ProcessBeforeCommand(int connection, const char* line) override {
    if (std::string(line) != "XD11") return false;
    auto* xd11 = CMD_XD11_process_C::Instance();
    if (accept.load()) {
      xd11->XD11ProcessSetConnect(connection);
      xd11->StartProcess();
      xd11->StartTimer();
    } else {
      SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(connection, "ES");
      xd11->StopProcess();
    }
    return true;
  }
  int ProcessCommand(int, const SecurityCore::CMD_CommandEntry*, const char*) override { return 0; }
  bool IsForceLevelingAndOutOfLevel() override { return false; }
};

bool WaitStopped(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (CMD_XD11_process_C::Instance()->IsStreaming()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

class XD11Stream : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlatformCore::SYS_TimerScheduler_C::Instance()->Init());
    auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
    core->InstallCommandChannelHandler(&wire);
    core->InstallUserCommandHandler(&hook);
    SecurityCore::CMD_EnableAccessRight(1);
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  }
  void TearDown() override {
    CMD_XD11_process_C::Instance()->StopProcess();
    auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
    core->InstallUserCommandHandler(nullptr);
    core->InstallCommandChannelHandler(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    PlatformCore::SYS_TimerScheduler_C::Release();
  }
  int Process(int connection, const char* line) {
    return SecurityCore::CMD_CommandMngr_C::Instance()->ProcessCommand(connection, line,
                                                                       SecurityCore::CMD_COMMANDSET_KVEL);
  }

  TestSupport::SandboxRoot root;
  WireChannel wire;
  Hook hook;
};

XD11_Inputs_ST Stable100g() {
  XD11_Inputs_ST in;
  in.workScreen = true;
  in.systemState = 2;
  in.weightState = 5;
  in.stable = true;
  in.valueKind = 1;
  in.weight = "100.00";
  in.unit = "g";
  return in;
}

}  // namespace

TEST(XD11Response, DataResponseLines) {
  struct Case {
    const char* name;
    void (*change)(XD11_Inputs_ST&);
    const char* expected;
  };
  const Case cases[] = {
      {"stable gross", [](XD11_Inputs_ST&) {}, "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 S \"100.00\" \"g\" 0 0"},
      {"dynamic net", [](XD11_Inputs_ST& in) { in.stable = false, in.valueKind = 2; },
       "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 D \"100.00\" \"g\" 0 2"},
      {"preset tare net, mode 5", [](XD11_Inputs_ST& in) { in.valueKind = 3, in.lftMode = 5; },
       "XD11 B 1 0 \"\" \"\" 67108864 0\r\nXD11 A 3 S \"100.00\" \"g\" 10 3"},
      {"other selection, mode 8", [](XD11_Inputs_ST& in) { in.valueKind = 8, in.lftMode = 8; },
       "XD11 B 1 0 \"\" \"\" 134217728 0\r\nXD11 A 3 S \"100.00\" \"g\" 100 5"},
      {"mode 11", [](XD11_Inputs_ST& in) { in.lftMode = 11; },
       "XD11 B 1 0 \"\" \"\" 268435456 0\r\nXD11 A 3 S \"100.00\" \"g\" 1000 0"},
      {"above range", [](XD11_Inputs_ST& in) { in.weightState = 4; },
       "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 + \"\" \"\" 0 0"},
      {"below range", [](XD11_Inputs_ST& in) { in.weightState = 1; },
       "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 - \"\" \"\" 0 0"},
      {"module busy", [](XD11_Inputs_ST& in) { in.operatingState = 3; },
       "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 I \"\" \"\" 0 0"},
      {"state 6 has no unit field", [](XD11_Inputs_ST& in) { in.operatingState = 6; },
       "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 S \"100.00\"  0 0"},
      {"recalled net weight outside the work screen",
       [](XD11_Inputs_ST& in) { in.recalled = true, in.workScreen = false, in.stable = false, in.recallNet = true; },
       "XD11 B 1 0 \"\" \"\" 1 65536\r\nXD11 A 3 S \"100.00\" \"g\" 0 2"},
      {"weighing number above 99", [](XD11_Inputs_ST& in) { in.weighingNumber = 100; },
       "XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 S \"100.00\" \"g\" 10 0"},
      {"popup", [](XD11_Inputs_ST& in) { in.popup = true; }, "XD11 I"},
      {"not in the work screen", [](XD11_Inputs_ST& in) { in.workScreen = false; }, "XD11 I"},
      {"standby", [](XD11_Inputs_ST& in) { in.systemState = 3; }, "XD11 I"},
      {"logout", [](XD11_Inputs_ST& in) { in.systemState = 7; }, "XD11 I"},
      {"agreement", [](XD11_Inputs_ST& in) { in.systemState = 8; }, "XD11 I"},
  };
  for (const auto& c : cases) {
    XD11_Inputs_ST in = Stable100g();
    c.change(in);
    EXPECT_EQ(CMD_XD11_process_C::Compose(in), c.expected) << c.name;
  }
}

TEST(XD11Response, LegalForTradeDigitLeavesMode17AtZero) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 10}, {8, 100}, {11, 1000}, {14, 10000}, {17, 0}};
  for (const auto& [mode, digit] : cases) EXPECT_EQ(CMD_XD11_process_C::LFT_OutputValue(mode), digit) << mode;
}

TEST_F(XD11Stream, StreamsForTheWindowThenStops) {
  EXPECT_EQ(Process(3, "XD11"), 1);
  ASSERT_TRUE(wire.WaitFor(3, 3, 3s)) << "lines came";
  EXPECT_EQ(CMD_XD11_process_C::Instance()->StartLevel(), 0);
  ASSERT_TRUE(WaitStopped(10s)) << "the window closed";
  const size_t after = wire.Count(3);
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(wire.Count(3), after) << "nothing after the stop";
  EXPECT_EQ(CMD_XD11_process_C::Instance()->Connection(), 3) << "the window keeps the target";
  for (const auto& [connection, text] : wire.Sent()) {
    EXPECT_EQ(text.rfind("XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
}

TEST_F(XD11Stream, PopupGivesNotExecutableLines) {
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetPopupScreenFlag(true);
  EXPECT_EQ(Process(2, "XD11"), 1);
  ASSERT_TRUE(wire.WaitFor(2, 2, 3s));
  for (const auto& [connection, text] : wire.Sent()) EXPECT_EQ(text, "XD11 I\r\n");
}

TEST_F(XD11Stream, RefusedXD11AnswersESAndStopsTheStream) {
  EXPECT_EQ(Process(3, "XD11"), 1);
  ASSERT_TRUE(wire.WaitFor(3, 2, 3s));
  hook.accept = false;
  EXPECT_EQ(Process(3, "XD11"), 1);  // StopProcess inside the core's mutex while the stream sends
  EXPECT_FALSE(CMD_XD11_process_C::Instance()->IsStreaming());
  EXPECT_EQ(CMD_XD11_process_C::Instance()->Connection(), -1);
  const auto sent = wire.Sent();
  size_t es = 0;
  for (const auto& [connection, text] : sent) es += text == "ES\r\n" ? 1 : 0;
  EXPECT_EQ(es, 1u);
  const size_t after = wire.Count(3);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(wire.Count(3), after);
}

TEST_F(XD11Stream, RepeatedRequestsKeepItComingAndRetarget) {
  EXPECT_EQ(Process(3, "XD11"), 1);
  ASSERT_TRUE(wire.WaitFor(3, 1, 3s));
  // Within every window a new request: the stream outlives the first window.
  for (int i = 0; i < 4; ++i) {
    std::this_thread::sleep_for(800ms);
    EXPECT_EQ(Process(3, "XD11"), 1);
  }
  EXPECT_TRUE(CMD_XD11_process_C::Instance()->IsStreaming()) << "still streaming after 3.2 s";
  EXPECT_EQ(Process(5, "XD11"), 1);
  ASSERT_TRUE(wire.WaitFor(5, 2, 3s)) << "re-targeted";
  const size_t onThree = wire.Count(3);
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(wire.Count(3), onThree);
}

// The stream, another connection's XD11 and the refusing hook run at once while the
// stream's connection sends other replies: every send stays whole, nothing hangs.
TEST_F(XD11Stream, ConcurrentRequestsStopsAndRepliesStayWhole) {
  std::atomic<bool> done{false};
  std::thread replies([&] {
    while (!done.load()) {
      SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(3, "S S    100.00 g");
      std::this_thread::sleep_for(3ms);
    }
  });
  std::thread other([&] {
    for (int i = 0; i < 40; ++i) {
      (void)Process(i % 2 == 0 ? 3 : 7, "XD11");
      std::this_thread::sleep_for(15ms);
    }
  });
  std::thread stopper([&] {
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(25ms);
      CMD_XD11_process_C::Instance()->StopProcess();
    }
  });
  other.join();
  stopper.join();
  done = true;
  replies.join();
  CMD_XD11_process_C::Instance()->StopProcess();
  for (const auto& [connection, text] : wire.Sent()) {
    const bool weight = text == "S S    100.00 g\r\n";
    const bool stream = text.rfind("XD11 B 1 0 \"\" \"\" 0 0\r\nXD11 A 3 ", 0) == 0 && text.ends_with("\r\n") &&
                        text.find("\r\n") == text.find("XD11 A") - 2;
    EXPECT_TRUE(weight || stream) << text;
  }
}

namespace {

// Formulation as far as the stream reads it: its weighing information and number.
class FormulationInfo final : public BalanceBusiness::APP_UserApplBase_C {
 public:
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override {
    return BalanceBusiness::APP_TYPE_FORMULATION;
  }
  BalanceBusiness::APP_WeighingInfo_ST getWeighingInfo(uint16_t& number) override {
    BalanceBusiness::APP_WeighingInfo_ST info{};
    std::memcpy(info.mainValue, "12.5", 4);
    std::memcpy(info.mainUnit, "%", 1);
    number = 120;
    return info;
  }
};

}  // namespace

TEST(XD11Inputs, FormulationGivesItsOwnTextsAndWeighingNumber) {
  using namespace BalanceBusiness;
  TestSupport::SandboxRoot root;
  auto* manager = APP_ApplicationManager_C::Instance();
  manager->Reset();
  ASSERT_TRUE(
      APP_ApplicationProvider_C::SetFactory(APP_TYPE_FORMULATION, [] { return std::make_shared<FormulationInfo>(); }));
  manager->ActivateApplication(APP_TYPE_FORMULATION, APP_START_NORMAL);
  ASSERT_TRUE(manager->CurrentApplication());
  XD11_Inputs_ST in = CMD_XD11_process_C::Gather();
  EXPECT_EQ(in.weight, "12.5");
  EXPECT_EQ(in.unit, "%");
  EXPECT_EQ(in.weighingNumber, 120);
  // A recalled weight shows its own texts still.
  UTL_DataOwner_C::Instance()->SetRecallWeightFor2ndDisplay(true);
  in = CMD_XD11_process_C::Gather();
  EXPECT_NE(in.unit, "%");
  UTL_DataOwner_C::Instance()->SetRecallWeightFor2ndDisplay(false);
  // Without an application: the weight manager's texts and no weighing number.
  manager->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  in = CMD_XD11_process_C::Gather();
  EXPECT_EQ(in.weighingNumber, 0);
  EXPECT_NE(in.unit, "%");
}
