// The business command manager inside the command core, with the platform's command
// list and common manager, answering over a recording channel: the before hook's
// menu and service-mode checks, the observers, and the life of business command objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/usercommands/CHT_CommandProvider.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"

namespace {

using BalanceBusiness::SYS_KVELCommandMngr_C;

constexpr int kConnection = 3;

class RecordingChannel final : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int connection, const std::string&, const std::string& line) override {
    Add(connection, "module: " + line);
  }
  void SendCommandData(int connection, const std::string& text) override { Add(connection, text); }
  void SendCommandDataAndEOL(int connection, const std::string& text) override { Add(connection, text); }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_lines, {});
  }

 private:
  void Add(int connection, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::to_string(connection) + ": " + text);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

class Environment final : public BalanceBusiness::SYS_KVELCommandEnvironment_I {
 public:
  bool IsInWorkScreen() override { return workScreen; }
  int CheckEnterServiceAvailable() override { return enterReason; }
  int CheckExitServiceAvailable() override { return exitReason; }
  void OnBlockModeChangeNotify(int reason) override { notified.push_back(reason); }
  bool workScreen{true};
  int enterReason{0};
  int exitReason{0};
  std::vector<int> notified;
};

// Records what a business command object lives through, in order.
std::vector<std::string> g_lifeLog;

class TrackedCommand final : public SecurityCore::CMD_CommandBase_C {
 public:
  explicit TrackedCommand(const char* word) : CMD_CommandBase_C(word) {
    g_lifeLog.push_back(std::string("new ") + word);
  }
  ~TrackedCommand() override { g_lifeLog.push_back(std::string("delete ") + GetCommandName()); }
  int QueryData() override {
    g_lifeLog.push_back(std::string("query ") + GetCommandName());
    return SecurityCore::CMD_REPLY_A;
  }
};

class TrackingProvider final : public BalanceBusiness::CHT_CommandProvider_C {
 public:
  std::unique_ptr<SecurityCore::CMD_CommandBase_C> CreateCommand(const char* word) const override {
    for (const char* known : {"C", "I1"}) {
      if (std::string(word) == known) return std::make_unique<TrackedCommand>(known);
    }
    return nullptr;
  }
};

class Observer final : public BalanceBusiness::SYS_KVELCommandObserver_I {
 public:
  Observer(std::string takes, std::string reply) : m_takes(std::move(takes)), m_reply(std::move(reply)) {}
  bool On_BeforeKVELCommand(int connection, const char* line) override {
    seen.emplace_back(line);
    if (m_takes.empty() || m_takes != line) return false;
    if (!m_reply.empty())
      SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(connection, m_reply.c_str());
    return true;
  }
  std::vector<std::string> seen;

 private:
  std::string m_takes;
  std::string m_reply;
};

class KVELCommandMngr : public testing::Test {
 protected:
  void SetUp() override {
    core->Init();
    core->InstallCommandChannelHandler(&channel);
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
    manager->Init();
    manager->SetEnvironment(&environment);
    SecurityCore::CMD_EnableAccessRight(0x341);
  }
  void TearDown() override {
    manager->SetEnvironment(nullptr);
    manager->Release();
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Release();
    core->InstallCommandChannelHandler(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  std::vector<std::string> Send(const std::string& line) {
    (void)core->ProcessCommand(kConnection, line.c_str());
    return channel.Take();
  }

  SecurityCore::CMD_CommandMngr_C* core = SecurityCore::CMD_CommandMngr_C::Instance();
  SYS_KVELCommandMngr_C* manager = SYS_KVELCommandMngr_C::Instance();
  RecordingChannel channel;
  Environment environment;
};

TEST_F(KVELCommandMngr, TheEdgeCasesOfTheBeforeHookAndTheBusinessDispatch) {
  struct Row {
    const char* line;
    bool workScreen;
    int enterReason;
    std::vector<std::string> replies;
    std::vector<int> notified;
    bool errorLogged;
  } rows[] = {
      {"M01", false, 0, {"3: M01 I"}, {}, false},
      // reaches the business command: no chamber light in user mode without five decimals
      {"M121", true, 0, {"3: M121 I"}, {}, false},
      {"M121 1", false, 0, {"3: M121 I"}, {}, false},
      {"M0", false, 0, {"3: ES"}, {}, false},  // not a menu command, and not in the list
      {"XP0600 1", true, 3, {"3: XP0600 I"}, {3}, false},
      {"XP0600 1", true, 1, {"3: XP0600 I"}, {}, false},
      {"XP0600 1", true, 7, {"3: XP0600 I"}, {}, false},
      {"XP0600 5", true, 0, {"3: XP0600 I"}, {}, true},
      {"XP0600 x", true, 0, {"3: XP0600 I"}, {}, true},
      // Without a parameter the line is not examined: it goes to the module and then
      // to the business command, which reports the mode (no service application here).
      {"XP0600", true, 3, {"3: module: XP0600", "3: XP0600 A  0"}, {}, false},
      {"XU0001", true, 0, {"3: ES"}, {}, false},
      {"ZZ108", true, 0, {"3: ES"}, {}, false},
      {"CMD001", true, 0, {"3: ES"}, {}, false},
      {"COM", true, 0, {"3: ES"}, {}, false},
      {"I71", true, 0, {"3: ES"}, {}, false},
      {"M12", true, 0, {"3: ES"}, {}, false},
      {"M15", true, 0, {"3: ES"}, {}, false},
      {"M35", true, 0, {"3: ES"}, {}, false},
      {"ABCDEFGHIJKLM", false, 0, {}, {}, false},  // 13 characters: dropped by the core
  };
  SecurityCore::CMD_EnableAccessRight(0x002 | 0x010 | 0x020);  // XP, XU and ZZ open
  for (const auto& row : rows) {
    environment.workScreen = row.workScreen;
    environment.enterReason = row.enterReason;
    environment.notified.clear();
    testing::internal::CaptureStdout();
    const auto replies = Send(row.line);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(replies, row.replies) << row.line;
    EXPECT_EQ(environment.notified, row.notified) << row.line;
    EXPECT_EQ(log.find("XP0600 command error.") != std::string::npos, row.errorLogged) << row.line << ": " << log;
    if (std::string(row.line) == "XP0600 1") {
      EXPECT_NE(
          log.find("Balance is busy and can not enter service mode, blockReason = " + std::to_string(row.enterReason)),
          std::string::npos)
          << row.line;
    }
  }
}

TEST_F(KVELCommandMngr, XP0600WithoutParameterIsNotExaminedWhenTheGroupIsClosed) {
  SecurityCore::CMD_DisableAccessright(0x002);
  environment.enterReason = 3;
  EXPECT_EQ(Send("XP0600"), std::vector<std::string>{"3: ES"});
  EXPECT_TRUE(environment.notified.empty());
  // An exit refused for a reason of its own.
  environment.exitReason = 4;
  EXPECT_EQ(Send("XP0600 0"), std::vector<std::string>{"3: XP0600 I"});
  EXPECT_EQ(environment.notified, std::vector<int>{4});
}

TEST_F(KVELCommandMngr, TheFirstObjectIsDeletedBeforeTheSecondIsMade) {
  manager->Release();
  manager->Init();
  g_lifeLog.clear();
  manager->SetCommandProvider(std::make_unique<TrackingProvider>());
  EXPECT_EQ(Send("C"), std::vector<std::string>{"3: C A"});
  EXPECT_EQ(Send("I1"), std::vector<std::string>{"3: I1 A"});
  EXPECT_EQ(g_lifeLog, (std::vector<std::string>{"new C", "query C", "delete C", "new I1", "query I1"}));
  // A word without a class leaves nothing held.
  EXPECT_EQ(Send("I2"), std::vector<std::string>{"3: ES"});
  EXPECT_EQ(g_lifeLog.back(), "delete I1");
  manager->Release();
  EXPECT_EQ(g_lifeLog.back(), "delete I1");
}

TEST_F(KVELCommandMngr, TheFirstObserverThatTakesALineEndsTheRound) {
  Observer first("SI", "");
  Observer second("", "");
  manager->Subscribe(&first);
  manager->Subscribe(&second);
  EXPECT_TRUE(Send("SI").empty());
  EXPECT_EQ(first.seen, std::vector<std::string>{"SI"});
  EXPECT_TRUE(second.seen.empty());
  (void)Send("I5");
  EXPECT_EQ(second.seen, std::vector<std::string>{"I5"});
  manager->Unsubscribe(&second);
  manager->Unsubscribe(&first);
}

TEST_F(KVELCommandMngr, ALogoutObserverAnswersELButTheMenuCheckComesFirst) {
  Observer logout("SI", "EL");
  manager->Subscribe(&logout);
  EXPECT_EQ(Send("SI"), std::vector<std::string>{"3: EL"});
  environment.workScreen = false;
  EXPECT_EQ(Send("M01"), std::vector<std::string>{"3: M01 I"});
  EXPECT_EQ(logout.seen, std::vector<std::string>{"SI"});
  manager->Unsubscribe(&logout);
}

TEST(CHTCommandProvider, KnowsTheBusinessWordsAndHasNoClassForAnyYet) {
  BalanceBusiness::CHT_CommandProvider_C provider;
  EXPECT_EQ(BalanceBusiness::CHT_CommandProvider_C::WordCount(), 163u);
  // Words whose classes exist; later command families add theirs here.
  const std::vector<std::string> withClass = {
      "I27", "XM0006", "XM0033", "XM0061", "XM0062", "XM0063", "XM0064", "XD2", "XD3", "XD4", "XD5", "XD6", "XD7",
      "XD8", "XD9", "XD10", "XD11", "XD12",
      // the service diagnostic commands
      "ZZ101", "ZZ107", "ZZ115", "ZZ116", "ZZ117", "ZZ118", "ZZ120", "ZZ121", "ZZ122", "ZZ123", "ZZ124", "ZZ126",
      "ZZ127", "ZZ129", "ZZ130", "ZZ131", "ZZ136", "ZZ137", "ZZ138", "ZZ140", "ZZ141",
      // the service commands
      "XM0071", "XM1001", "XM1002", "XM1003", "XM0056", "XM1024", "XM1025", "XM1027", "XM1065", "XM1087", "XM1112",
      "XA0001", "XA0002", "XA0005", "XA0006", "XP0400", "XP0600", "XP0700", "XP0701", "XU0014", "XU0015", "XU0016",
      "XU0017", "XU0020", "XU1000", "XU1007", "XU1008",
      // the weighing parameter and record commands
      "M01", "M02", "M03", "M19", "M20", "M22", "M23", "M29", "M67", "XM1071", "XM1072", "XM1073", "XM1074", "XM1075",
      "XM1076", "XM1084", "XM1110", "XM1111",
      // the application and procedure commands
      "Z", "T", "M21", "M25", "M26", "M27", "M30", "P121", "PW", "SM0", "SM1", "SM2", "SM3", "SM4", "TST2", "TST3",
      "TST4",
      // the service tool's connection, the key pair and certificate commands
      "XM1070", "XM0067", "XM0068", "XM0069", "XM0070", "XM1115", "ZZ134", "ZZ135",
      // the system setting and display commands, and the words without a list entry
      "@", "D", "DAT", "DW", "E01", "K", "LED", "PWR", "R01", "TIM", "M08", "M11", "M69", "M70", "M121", "COM", "M12",
      "M15", "M35",
      // the target, tolerance and identification commands, the information commands, cancel
      // and the adjustment commands
      "A10", "A35", "A36", "A37", "I1", "I2", "I3", "I4", "I10", "I14", "I28", "I33", "I35", "I36", "I37", "I50", "I53",
      "I59", "I71", "I72", "I83", "C", "C0", "C1", "C2", "C3",
      // the update, library check and PC-software connection commands
      "CMD001", "XM0065", "XM0066", "ZZ119", "ZZ125", "ZZ128", "ZZ132", "ZZ133", "ZZ139"};
  for (size_t i = 0; i < BalanceBusiness::CHT_CommandProvider_C::WordCount(); ++i) {
    const std::string word = BalanceBusiness::CHT_CommandProvider_C::Word(i);
    const bool expected = std::find(withClass.begin(), withClass.end(), word) != withClass.end();
    EXPECT_EQ(provider.CreateCommand(word.c_str()) != nullptr, expected) << word;
  }
  EXPECT_EQ(provider.CreateCommand("c"), nullptr);
  EXPECT_EQ(provider.CreateCommand(nullptr), nullptr);
}

}  // namespace
