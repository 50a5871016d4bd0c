/*
 * Checks the XD commands on two levels. The weight line and its approval value are computed
 * directly from tables of inputs, without storage or a channel. The other cases use a fixture that
 * opens the storage on a root of its own, installs a collecting reply channel and runs each
 * command word through a new provider, giving back the status code and the text sent. The
 * adjustment cases add a fake application and a call recorder that write to one shared log, so the
 * order of calls across both can be compared. Much of the state is global, so cases put back what
 * they set.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/usercommands/CHT_CommandProvider.h"
#include "balance/usercommands/CMD_XDBalanceCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommandMngr.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_NVFileOperation.h"
#include "device/storage/DEV_NVMemoryManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_DataParameterMngr_C.h"

using BalanceBusiness::CMD_XDWeight_C;
using Kind = CMD_XDWeight_C::Kind;

namespace {

// Stands in for the remote connection and keeps what commands send. Text sent with an end of line
// gets "\r\n" appended here, which is why the expected replies below end in it. The mutex keeps a
// send on another thread from changing the list while Take reads it.
class LineChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override {}
  void SendCommandData(int, const std::string& text) override { Note(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { Note(text + "\r\n"); }
  // Joins the collected pieces in sending order and empties the list, so the next Run sees only
  // its own reply.
  std::string Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string all;
    for (const auto& line : m_lines) all += line;
    m_lines.clear();
    return all;
  }

 private:
  void Note(std::string text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::move(text));
  }
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

class XDCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The storage on this case's root: a read of an earlier case without the storage
    // started made its managers on that case's root.
    ReleaseStorage();
    // A failure here ends SetUp and skips the test body, but TearDown still runs, so the release
    // calls must cope with storage that did not start.
    ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::Init());
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(&channel);
  }
  // The channel is a member of this fixture, so the global manager has to drop its pointer before
  // the fixture is destroyed. The XD12 flag is static and would otherwise carry over into the next
  // case.
  void TearDown() override {
    ReleaseStorage();
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(nullptr);
    BalanceBusiness::CMD_XD12_C::SetFlag(false);
  }
  static void ReleaseStorage() {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    PlatformCore::DEV_NVMemoryManage_C::Release();
    PlatformCore::DEV_BlockDeviceManage_C::Release();
    PlatformCore::DEV_NVFileOperation_C::Release();
  }
  // Runs one command as the business manager does: its own lines, or the status code.
  std::pair<int, std::string> Run(const char* word, const char* parameters = "") {
    BalanceBusiness::CHT_CommandProvider_C provider;
    auto command = provider.CreateCommand(word);
    // A word the provider does not know gives -1 and no text, which keeps it apart from a command
    // that ran and was refused.
    if (!command) return {-1, {}};
    const int code = command->Process(1, parameters);
    return {code, channel.Take()};
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the root is there for as
  // long as the storage is open on it.
  TestSupport::SandboxRoot root;
  LineChannel channel;
};

// Builds a rounded weight whose value is fixed at 100.0. The line tests pass the printed weight as
// separate text, so "100.01" in an expected line shows that the text is used and not this value.
Utilities::WP_WEIGHT_tRoundedWeight Rounded(uint32_t status, bool stable, uint32_t kind = 1) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  rounded.value = 100.0;
  rounded.resolution = 0.01;
  rounded.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  rounded.weightKind = kind;
  rounded.stable = stable ? 1 : 0;
  rounded.decimalPlaces = 2;
  return rounded;
}

}  // namespace

TEST(XDWeightLine, LayoutAndRefusals) {
  struct Case {
    const char* word;
    Kind kind;
    uint32_t status;
    bool stable;
    uint32_t valueKind;
    const char* weight;
    bool refused;
    const char* expected;
  };
  // An unstable value is refused with empty text for kStable, but kAny and kApplication send it
  // marked D instead of S. Status 3 and 1 replace the weight by "+" and "-", while status 4
  // refuses. The last field is 0 for value kind 1 and the kind itself for 2 and 3. The field
  // before it is -1 for kind 3, in line with the unapproved rows of the ApprovalValue test.
  const Case cases[] = {
      {"XD4", Kind::kStable, 5, true, 1, "100.00", false, "XD4 S 100.00 g 2 1 0 0"},
      {"XD4", Kind::kStable, 5, false, 1, "100.00", true, ""},
      {"XD5", Kind::kAny, 5, false, 1, "100.01", false, "XD5 D 100.01 g 2 1 0 0"},
      {"XD3", Kind::kApplication, 5, false, 2, "100.01", false, "XD3 D 100.01 g 2 1 0 2"},
      {"XD2", Kind::kUnit2, 3, true, 1, "", false, "XD2 +"},
      {"XD2", Kind::kUnit2, 4, false, 1, "", true, ""},
      {"XD5", Kind::kAny, 1, false, 1, "", false, "XD5 -"},
      {"XD5", Kind::kAny, 5, true, 3, "100.00", false, "XD5 S 100.00 g 2 1 -1 3"},
  };
  for (const auto& c : cases) {
    // Unit, count and the last two arguments are the same for each row, so differences between the
    // lines come from the table columns alone.
    const auto line =
        CMD_XDWeight_C::Line(c.word, c.kind, Rounded(c.status, c.stable, c.valueKind), c.weight, "g", 1, false, 0);
    EXPECT_EQ(line.refused, c.refused) << c.expected;
    EXPECT_EQ(line.text, c.expected);
  }
}

TEST(XDWeightLine, ApprovalValue) {
  struct Case {
    bool approved;
    uint32_t kind;
    int32_t mode;
    int value;
  };
  // The unapproved rows all give -1. For approved kind 1, modes 2, 5, 8 and so on up to 17 give
  // rising powers of ten: mode 11 is three steps of 3 above 2, so 1000. Mode 3 lies between two
  // steps and gives 0.
  const Case cases[] = {{false, 3, 2, -1},   {false, 6, 0, -1},    {false, 8, 5, -1},     {true, 3, 0, 0},
                        {false, 1, 1, -1},   {true, 1, 2, 1},      {true, 1, 5, 10},      {true, 1, 8, 100},
                        {true, 1, 11, 1000}, {true, 1, 14, 10000}, {true, 1, 17, 100000}, {true, 1, 3, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CMD_XDWeight_C::ApprovalValue(c.approved, c.kind, c.mode), c.value) << c.kind << " " << c.mode;
  }
}

TEST_F(XDCommands, IdentityTexts) {
  // CMD_REPLY_NONE means that no status code is left to send, because the command has already
  // written its own line.
  EXPECT_EQ(Run("XD9"), std::make_pair(int{SecurityCore::CMD_REPLY_NONE}, std::string("XD9 A \"Balance\"\r\n")));
  EXPECT_EQ(Run("XD9", "1").first, SecurityCore::CMD_REPLY_ES);
  const auto xd10 = Run("XD10");
  // Only the start of the line is fixed; rfind with position 0 matches at the beginning or not at
  // all.
  EXPECT_EQ(xd10.second.rfind("XD10 A \"", 0), 0u) << xd10.second;
  EXPECT_EQ(Run("XD11"), std::make_pair(int{SecurityCore::CMD_REPLY_NONE}, std::string()));
}

TEST_F(XDCommands, ManufacturerTextDefaultsAndIsStored) {
  // Nothing has been written on this case's root yet, so this is the built-in default text.
  EXPECT_EQ(Run("XD6").second, "XD6 A \"QUORBEL PRALDE\"\r\n");
  EXPECT_EQ(Run("XD6", "\"ACME\"").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD6").second, "XD6 A \"ACME\"\r\n");
  EXPECT_EQ(Run("XD6", "\"this text is far too long\"").first, SecurityCore::CMD_REPLY_L);
  EXPECT_EQ(Run("XP0332").first, -1) << "XP0332 is a platform command, not a business one";
}

TEST_F(XDCommands, FlagLivesInMemoryOnly) {
  EXPECT_EQ(Run("XD12").second, "XD12 A 0\r\n");
  EXPECT_EQ(Run("XD12", "1").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD12").second, "XD12 A 1\r\n");
  // Neither a letter nor a number above 1 is accepted. The read after both attempts must still
  // give 1, which shows that a refused write leaves the flag alone.
  EXPECT_EQ(Run("XD12", "x").first, SecurityCore::CMD_REPLY_L);
  EXPECT_EQ(Run("XD12", "2").first, SecurityCore::CMD_REPLY_L);
  EXPECT_EQ(Run("XD12").second, "XD12 A 1\r\n");
  EXPECT_EQ(Run("XD12", "0").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD12").second, "XD12 A 0\r\n");
}

TEST_F(XDCommands, FlagIsClearedByTheNextStartUp) {
  EXPECT_EQ(Run("XD12", "1").first, SecurityCore::CMD_REPLY_A);
  EXPECT_EQ(Run("XD12").second, "XD12 A 1\r\n");
  // The business layer's restart, as its start-up and shut-down run it.
  auto* manager = BalanceBusiness::SYS_KVELCommandMngr_C::Instance();
  // Release comes first so that Init runs as a real start-up even if the manager was already
  // initialised. Run makes a new provider for each command, so the 0 read afterwards comes from
  // shared state and not from a new command object.
  manager->Release();
  manager->Init();
  EXPECT_EQ(Run("XD12").second, "XD12 A 0\r\n");
  manager->Release();
}

TEST_F(XDCommands, AdjustmentTriggersRefuseWritesAndBusyScreens) {
  for (const char* word : {"XD7", "XD8"}) {
    EXPECT_EQ(Run(word, "1").first, SecurityCore::CMD_REPLY_ES) << word;
    // Not in the work screen: the adjustment is not started.
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    EXPECT_EQ(Run(word).first, SecurityCore::CMD_REPLY_I) << word;
  }
}

TEST_F(XDCommands, AdjustmentByHostSwitchedOffAnswersI) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  ASSERT_TRUE(owner->SetUserDataAs<uint8_t>(61156, 0));
  owner->SetWorkScreenFlag(true);
  EXPECT_EQ(Run("XD7").first, SecurityCore::CMD_REPLY_I);
  EXPECT_EQ(Run("XD8").first, SecurityCore::CMD_REPLY_I);
  owner->SetWorkScreenFlag(false);
}

namespace {

// The running application as the adjustment routes see it; its calls go to the log.
class RecordingApplication : public BalanceBusiness::SYS_ApplicationPort_I {
 public:
  // Holds a reference to the log, so the log must outlive this object. The test declares the log
  // first for that reason.
  explicit RecordingApplication(std::vector<std::string>& log) : m_log(log) {}
  bool GetRunningType(uint32_t& type) override {
    type = runningType;
    // A runningType of 0 stands for no running application: the call reports false although the
    // output was written.
    return runningType != 0;
  }
  void ExecuteProcessingEvent(uint32_t event) override { m_log.push_back("event " + std::to_string(event)); }
  bool PrintResults() override { return true; }
  bool PrintInterMediate() override { return true; }
  // The attempt is logged before the answer is given, so a refused activation also shows up in the
  // expected calls.
  bool ActivateApplication(uint32_t type, uint32_t mode) override {
    m_log.push_back("activate " + std::to_string(type) + " " + std::to_string(mode));
    return activates;
  }
  void Init(uint32_t mode) override { m_log.push_back("app init " + std::to_string(mode)); }
  void setCommandId(int connection, const std::string& word) override {
    m_log.push_back("app id " + std::to_string(connection) + " " + word);
  }
  uint32_t runningType{0};
  bool activates{true};

 private:
  std::vector<std::string>& m_log;
};

class CallLog : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  explicit CallLog(std::vector<std::string>& log) : m_log(log) {}
  void Record(const std::string& call) override {
    // Lets through only the calls of the trigger and of the triggered adjustment. The test
    // compares whole logs, so any other recorded call would make it fail.
    if (call.rfind("Trigger::", 0) == 0 || call.rfind("TriggeredAdjustment::", 0) == 0) m_log.push_back(call);
  }

 private:
  std::vector<std::string>& m_log;
};

// The balance's adjustment capability: bit 0 external, bit 1 internal (with a built-in weight).
void Capability(bool internal, bool external) {
  // Internal and external together give 3, internal alone 2, external alone 1 and neither 0.
  const uint16_t word = static_cast<uint16_t>((external ? 1 : 0) | (internal ? 2 : 0));
  const float builtIn = internal ? 200.0f : 0.0f;
  // Both parameters are handed over as raw bytes with their size, so the variable types set the
  // stored width. A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(PlatformCore::WP_DataParameterMngr_C::SynchronizeSimpleParameter(344, &word, sizeof word), 0);
  ASSERT_EQ(PlatformCore::WP_DataParameterMngr_C::SynchronizeSimpleParameter(943, &builtIn, sizeof builtIn), 0);
}

}  // namespace

// Runs each row of settings and capabilities for both words and compares the status code and the
// complete ordered log. An extra, missing or swapped call fails the row.
TEST_F(XDCommands, AdjustmentRoutesFollowTheSettingAndTheCapability) {
  using Log = std::vector<std::string>;
  struct Case {
    uint8_t setting;
    bool internal, external;
    uint32_t runningType;
    bool activates;
    int code;
    Log calls;  // for XD7; XD8 the same with its own word
  };
  // The internal route hands the start to the triggered adjustment of a fresh trigger.
  const Log internalRoute{"TriggeredAdjustment::Init 10", "TriggeredAdjustment::setCommandId 1 @"};
  // The @ stands for the command word and is filled in before the comparison, so one list serves
  // XD7 and XD8.
  const Log activated{"activate 40 10", "app id 1 @", "event 13"};
  const Case cases[] = {
      {1, true, false, 0, true, SecurityCore::CMD_REPLY_NONE, internalRoute},
      {2, true, false, 0, true, SecurityCore::CMD_REPLY_NONE, internalRoute},
      {1, true, true, 0, true, SecurityCore::CMD_REPLY_NONE, internalRoute},
      {2, true, true, 0, true, SecurityCore::CMD_REPLY_NONE, activated},
      {1, false, true, 0, true, SecurityCore::CMD_REPLY_NONE, activated},
      // The external adjustment already runs: it is told where to answer, then started.
      {2, false, true, 40, true, SecurityCore::CMD_REPLY_NONE, {"app id 1 @", "app init 10", "event 13"}},
      {2, true, true, 7, false, SecurityCore::CMD_REPLY_I, {"activate 40 10"}},
      {1, false, false, 0, true, SecurityCore::CMD_REPLY_I, {}},
  };
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  Log log;
  CallLog recorder(log);
  RecordingApplication application(log);
  // The recorder and the application are locals registered in global places, so both registrations
  // have to be taken back before this function returns.
  BalanceBusiness::SYS_CallRecorder::Set(&recorder);
  BalanceBusiness::SYS_BusinessPorts::SetApplication(&application);
  owner->SetWorkScreenFlag(true);
  for (const auto& c : cases) {
    ASSERT_TRUE(owner->SetUserDataAs<uint8_t>(61156, c.setting));
    Capability(c.internal, c.external);
    application.runningType = c.runningType;
    application.activates = c.activates;
    for (const std::string word : {"XD7", "XD8"}) {
      // Each word starts with a new trigger, so a start made for XD7 cannot influence XD8. The log
      // is cleared after this set-up so that calls recorded during it do not count.
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Uninit();
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Instance()->Init();
      log.clear();
      const std::string what = word + " setting " + std::to_string(c.setting) + " internal " +
                               std::to_string(c.internal) + " external " + std::to_string(c.external) + " running " +
                               std::to_string(c.runningType);
      EXPECT_EQ(Run(word.c_str()).first, c.code) << what;
      Log expected = c.calls;
      for (auto& call : expected) {
        // Replaces the first @ in the copy made for this word, so "app id 1 @" becomes "app id 1
        // XD8". The 1 is the connection number that Run passes to Process.
        if (const size_t at = call.find('@'); at != std::string::npos) call.replace(at, 1, word);
      }
      EXPECT_EQ(log, expected) << what;
    }
  }
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Uninit();
  owner->SetWorkScreenFlag(false);
  BalanceBusiness::SYS_BusinessPorts::SetApplication(nullptr);
  BalanceBusiness::SYS_CallRecorder::Set(nullptr);
  PlatformCore::WP_DataParameterMngr_C::ResetToDefaults();
}
