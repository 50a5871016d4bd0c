// The application commands on the application test bench, through the command core,
// with a stand-in application of each type but dynamic weighing and the repeatability
// test, which are the built-in ones: the list and choice of applications, the host modes
// of dynamic weighing and the host start of the repeatability test with its replies on a
// serial host, the gates every command shares, and the unit numbers between host,
// business layer and platform.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "AppBench.h"
#include "BusinessFixture.h"
#include "CommandCoreFixture.h"
#include "ZcmdsApps.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_HostUnits.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using PlatformCore::WP_DataParameterMngr_C;
using ZcmdsTest::Fake;

template <typename T>
void SetParam(uint16_t ident, T value, uint32_t offset = 0) {
  void* place = nullptr;
  uint32_t size = 0;
  // The platform hands out the address of the parameter's own storage, so the value is written in
  // place and no setter runs. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) << ident;
  // Offset and value together must fit the parameter, or the memcpy below would write past its
  // end: a uint16_t at offset 0 needs a size of at least 2.
  ASSERT_LE(offset + sizeof(T), size) << ident;
  std::memcpy(static_cast<uint8_t*>(place) + offset, &value, sizeof value);
}

// Bit n of the mask makes the host's application number n selectable, so 0b1011 allows 0, 1 and 3.
// These are the numbers M25 and M26 use, which are not always the APP_TYPE values: 4 and 5 both
// mean dynamic weighing.
void SetSelectable(uint32_t mask) {
  XP0322 selectable{mask, 0};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
}

class AppCommands : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the code below would go on with a half-built bench.
    if (HasFatalFailure()) return;
    m_core->Init();
    m_core->InstallCommandChannelHandler(&m_channel);
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
    m_manager->Init();
    m_manager->SetEnvironment(&m_environment);
    SecurityCore::CMD_EnableAccessRight(0x341);
    Fake().Clear();
    // Dynamic weighing and the repeatability test are the built-in classes.
    ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING, APP_TYPE_FORMULATION,
                                         APP_TYPE_CHECK_WEIGHING}));
  }
  // The running application goes before the factories are put back. The channel and the
  // environment are members of the fixture, while the core and the manager are singletons that
  // were given their addresses; both pointers must be withdrawn before the fixture dies, or a
  // later command could reach destroyed objects.
  void TearDown() override {
    manager()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    m_manager->SetEnvironment(nullptr);
    m_manager->Release();
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Release();
    m_core->InstallCommandChannelHandler(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
    AppBench::TearDown();
  }
  // The line goes out as connection 3. Replies are taken from the channel and not from the return
  // value, so a refusal is compared as a line like a normal answer.
  Lines Send(const std::string& line) {
    (void)m_core->ProcessCommand(3, line.c_str());
    return m_channel.Take();
  }
  // The connection counts where an application answers later: the repeatability test sends its
  // lines to the connection that started it.
  Lines SendOn(int connection, const std::string& line) {
    (void)m_core->ProcessCommand(connection, line.c_str());
    return m_channel.Take();
  }
  // A 100 g test weight chosen for the repeatability test.
  static void StoreTestWeight() {
    auto entry = std::make_unique<BALArrayTypes>();
    entry->bytes[1] = 1;
    entry->bytes[2] = 1;
    std::memcpy(entry->bytes + 4, "W100", 4);
    // Eight characters are copied without a terminator, so the end of the text depends on the byte
    // after them being zero.
    std::memcpy(entry->bytes + 271, "100.0000", 8);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, 0, entry.get()), 1);
    auto settings = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61115, *settings, length);
    // Clears bytes 156 to 219, which hold the weight text at 156, the index at 180 and the text at
    // 198. The copies of 8 and 6 characters below bring no terminator and need these zeros to end
    // their texts. The rest of the record keeps what was read.
    std::memset(settings->bytes + 156, 0, 64);
    std::memcpy(settings->bytes + 156, "100.0000", 8);
    settings->bytes[180] = 0;  // the test weight's index
    std::memcpy(settings->bytes + 198, "0.0002", 6);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61115, settings.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  // For commands that must answer with exactly one line. With none or several the result is a text
  // such as "<2 lines>", which matches no expected reply and shows the count in the failure
  // message.
  std::string One(const std::string& line) {
    const Lines lines = Send(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  // Reads the whole record, changes one byte and stores the whole record again, so the
  // neighbouring settings survive. The offset counts bytes in the raw view of the record, not
  // fields.
  static void PutByte(uint16_t id, size_t offset, uint8_t value) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    record->bytes[offset] = value;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
  }
  // Uses EXPECT because ASSERT needs a function that returns void; after a failed read the byte of
  // the local record is still returned.
  static uint8_t Byte(uint16_t id, size_t offset) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserData(id, *record, length), 1);
    return record->bytes[offset];
  }
  static APP_ApplicationType_E RunningType() {
    auto current = APP_ApplicationManager_C::Instance()->CurrentApplication();
    return current ? current->GetApplicationType() : APP_TYPE_NONE;
  }

  SecurityCore::CMD_CommandMngr_C* m_core = SecurityCore::CMD_CommandMngr_C::Instance();
  SYS_KVELCommandMngr_C* m_manager = SYS_KVELCommandMngr_C::Instance();
  BusinessTest::CommandLineChannel m_channel;
  BusinessTest::WorkScreenEnvironment m_environment;
};

TEST_F(AppCommands, TheSelectableApplicationsAreListedByName) {
  // Bits 0, 1 and 3 give three lines: B marks a line with more to follow and A the last one. A
  // query with a number gives a single A line.
  SetSelectable(0b1011);
  EXPECT_EQ(Send("M25"), (Lines{"M25 B 0 \"Weighing\"", "M25 B 1 \"Piece counting\"", "M25 A 3 \"Formula weighing\""}));
  EXPECT_EQ(Send("M25 3"), Lines{"M25 A 3 \"Formula weighing\""});
  EXPECT_EQ(One("M25 2"), "M25 L") << "not selectable";
  EXPECT_EQ(One("M25 27"), "M25 L");
  // The highest number listed here is 26, and as the sole entry it is also the last, hence A.
  SetSelectable(1u << 26);
  EXPECT_EQ(Send("M25"), Lines{"M25 A 26 \"Back weighing\""});
  SetSelectable(0);
  EXPECT_EQ(One("M25"), "M25 L");
  SetSelectable(1u | (1u << 27));
  EXPECT_EQ(One("M25"), "M25 I");
  // Numbers without a name give an empty string, never a null pointer, which EXPECT_STREQ would
  // tell apart.
  for (uint32_t type : {6u, 14u, 15u, 20u, 25u}) EXPECT_STREQ(CHT_CmdM25_C::Name(type), "") << type;
  EXPECT_STREQ(CHT_CmdM25_C::Name(12), "Free factor f*w");
}

TEST_F(AppCommands, ActivationChecksTheMaskTheApplicationAndTheDynamicSeries) {
  SetSelectable(0b100000000011011);  // 0, 1, 3, 4, 14
  EXPECT_EQ(One("M26 1"), "M26 I") << "no application runs";
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  EXPECT_EQ(Send("M26"), Lines{"M26 A 0"});
  EXPECT_EQ(One("M26 2"), "M26 I") << "not selectable";
  EXPECT_EQ(One("M26 28"), "M26 L");
  // Processing alone blocks the switch, processing together with paused does not. The accepted M26
  // 1 therefore really changes the application, which the running type confirms after the flags
  // are cleared.
  Fake().processing = true;
  EXPECT_EQ(One("M26 1"), "M26 I") << "processing";
  Fake().paused = true;
  EXPECT_EQ(One("M26 1"), "M26 A") << "processing but paused";
  Fake().Clear();
  EXPECT_EQ(RunningType(), APP_TYPE_PIECE_COUNTING);
  EXPECT_EQ(Send("M26"), Lines{"M26 A 1"});
  // Dynamic weighing in start mode 2 with a series on: no switch to start mode 1.
  PutByte(61107, 156, 2);
  // Byte 143 is the series switch and byte 156 the start mode. M26 4 stands for start mode 1 and
  // M26 5 for start mode 2, so with mode 2 stored and the series on, 4 would need a forbidden
  // change and 5 would not.
  PutByte(61107, 143, 1);
  auto series = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(51405, *series, length);
  // The series itself is marked as begun, with a 16-bit count of 3 at offset 2.
  series->bytes[0] = 1;
  const uint16_t count = 3;
  std::memcpy(series->bytes + 2, &count, sizeof count);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(51405, series.get()), 1);
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(One("M26 4"), "M26 I"); });
  const size_t at = log.find("M26 failed to switch dynamic app because can not change the start mode if series on.");
  ASSERT_NE(at, std::string::npos) << log;
  // Cuts out the part of the log line in front of the message, back to the previous newline or the
  // start of the log, so that the level is checked on this very line and not on a neighbour.
  const size_t newline = log.rfind('\n', at);
  const size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  const std::string line = log.substr(lineStart, at - lineStart);
  EXPECT_NE(line.find(" WARN "), std::string::npos) << "logged at another level: " << line;
  EXPECT_EQ(RunningType(), APP_TYPE_PIECE_COUNTING);
  EXPECT_EQ(One("M26 5"), "M26 I") << "type 5 is not selectable here";
  // Bits 0, 1, 4 and 5. Number 5 was refused just before by the mask alone; now it passes although
  // the series is still on, because the stored start mode is already 2.
  SetSelectable(0b110011);
  EXPECT_EQ(One("M26 5"), "M26 A") << "the same start mode may be chosen";
  EXPECT_EQ(RunningType(), APP_TYPE_DYNAMIC_WEIGHING);
  EXPECT_EQ(Send("M26"), Lines{"M26 A 5"});
  // Record 51405 still holds its count of 3, so switching off byte 143 is enough to lift the
  // refusal. The application stays the same and the start mode goes from 2 to 1.
  PutByte(61107, 143, 0);
  EXPECT_EQ(One("M26 4"), "M26 A") << "without the guard the start mode changes";
  EXPECT_EQ(Byte(61107, 156), 1);
  EXPECT_EQ(Send("M26"), Lines{"M26 A 4"});
  // The mask now allows 0 to 15, yet 12 and 13 are still refused: being selectable is necessary
  // but not sufficient.
  SetSelectable(0xFFFFu);
  EXPECT_EQ(One("M26 12"), "M26 I");
  EXPECT_EQ(One("M26 13"), "M26 I");
}

TEST_F(AppCommands, HostModesOfDynamicWeighingGoToTheApplication) {
  // Without an application the bare command is logged from QueryData and the one with a parameter
  // from WriteData, so the log shows which of the two paths refused.
  const std::string none = BusinessTest::Captured([&] { EXPECT_EQ(One("SM0"), "SM0 I"); });
  EXPECT_NE(none.find("pointer is null, function: QueryData"), std::string::npos) << none;
  const std::string app = BusinessTest::Captured([&] { EXPECT_EQ(One("SM4 5"), "SM4 I"); });
  EXPECT_NE(app.find("app is null, function: WriteData"), std::string::npos) << app;
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  struct Row {
    const char* line;
    const char* reply;
  } weighing[] = {{"SM0", "SM0 I"}, {"SM1", "SM1 I"}, {"SM4", "SM4 I"}, {"SM4 30", "SM4 I"}, {"SM0 x", "SM0 A"}};
  for (const auto& row : weighing) EXPECT_EQ(One(row.line), row.reply) << "weighing: " << row.line;
  // The built-in dynamic weighing, its measuring seconds handed out by the test.
  PlatformCore::SYS_TimerScheduler_C::Release();
  (void)PlatformCore::SYS_TimerScheduler_C::Instance();
  // These are the measuring seconds that SM4 reports as 10 further down, until SM4 30 replaces
  // them.
  PutByte(61107, 152, 10);
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_DYNAMIC_WEIGHING));
  // The rows form one sequence. SM2 starts a host mode, so SM1 is refused; SM0 ends it and names
  // the mode it ended, 2, and a second SM0 finds nothing to end. SM4 turns down 2 and 121 and
  // takes 30, which the last row reads back.
  Row dynamic[] = {
      {"SM0", "SM0 I"},                      // no host mode runs
      {"SM0 x", "SM0 A"},                    // any parameter: nothing happens
      {"SM2", "SM2 A "},  {"SM1", "SM1 I"},  // one host mode at a time
      {"SM0", "SM0 A 2"}, {"SM0", "SM0 I"},     {"SM1 1", "SM1 L"},  {"SM4", "SM4 A 10"},
      {"SM4 2", "SM4 L"}, {"SM4 121", "SM4 L"}, {"SM4 30", "SM4 A"}, {"SM4", "SM4 A 30"},
  };
  for (const auto& row : dynamic) EXPECT_EQ(One(row.line), row.reply) << "dynamic: " << row.line;
  auto* owner = UTL_DataOwner_C::Instance();
  // With the work screen closed both a new host mode and a new measuring time are refused; the
  // same lines pass once it is open again.
  owner->SetWorkScreenFlag(false);
  EXPECT_EQ(One("SM3"), "SM3 I") << "outside the work screen";
  EXPECT_EQ(One("SM4 20"), "SM4 I");
  owner->SetWorkScreenFlag(true);
  EXPECT_EQ(One("SM3"), "SM3 A ");
  EXPECT_EQ(One("SM4 20"), "SM4 A") << "a waiting host mode leaves the application ready";
  EXPECT_EQ(One("SM0"), "SM0 A 3");

  // SM1 measures at once and answers on the command's connection when the time is over.
  EXPECT_EQ(One("SM4 3"), "SM4 A");
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  EXPECT_EQ(One("SM1"), "SM1 A ");
  EXPECT_EQ(One("SM4 5"), "SM4 I") << "not while measuring";
  // The three weights add up to 30.0, so their mean is the 10.00 g of the reply.
  for (double net : {10.0, 10.2, 9.8}) Feed(net, false);
  // Three ticks of 1000 ms use up the 3 seconds set by SM4 3. No command is sent after them, so
  // the line taken from the channel is the delayed answer to SM1.
  for (int i = 0; i < 3; ++i) PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(1000);
  EXPECT_EQ(m_channel.Take(), Lines{"SM *      10.00 g   "});
}

TEST_F(AppCommands, TheRepeatabilityTestStartsFromTheHostAndAnswersLater) {
  SetParam<uint16_t>(344, 0x2);
  SetParam<float>(943, 200.0f);
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  // Counts 3 and 21 are syntax errors, as is a missing count, while 5 and 20 are accepted below.
  // The L comes before the state checks, which answer E.
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(One("TST4 3"), "TST4 L"); });
  EXPECT_NE(log.find("param parse fail."), std::string::npos) << log;
  EXPECT_EQ(One("TST4 21"), "TST4 L");
  EXPECT_EQ(One("TST4"), "TST4 L");
  auto* owner = UTL_DataOwner_C::Instance();
  // Closed work screen, open popup and a processing application are set one at a time and undone
  // again, so each E has a single cause.
  owner->SetWorkScreenFlag(false);
  EXPECT_EQ(One("TST4 5"), "TST4 E");
  owner->SetWorkScreenFlag(true);
  owner->SetPopupScreenFlag(true);
  EXPECT_EQ(One("TST4 5"), "TST4 E");
  owner->SetPopupScreenFlag(false);
  Fake().processing = true;
  EXPECT_EQ(One("TST4 5"), "TST4 E");
  Fake().processing = false;
  // The repeatability test itself, with a 100 g test weight, answering on a serial host.
  StoreTestWeight();
  // The return value is the connection number that SendOn uses, so the test's lines go to this
  // serial host, while the bench channel must stay empty.
  const int host = m_host.Open(m_root->path("/"));
  ASSERT_GT(host, 0);
  // The device manager took the command replies over: the core's go to the bench again.
  m_core->InstallCommandChannelHandler(&m_channel);
  Feed(0);
  EXPECT_EQ(SendOn(host, "TST4 5"), Lines{}) << "the test answers when it ends";
  EXPECT_EQ(RunningType(), APP_TYPE_REPEATABILITY_TEST);
  EXPECT_EQ(m_host.Next(), "TST4 B 0");
  auto test = std::dynamic_pointer_cast<APP_RepeatabilityTest_C>(manager()->CurrentApplication());
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->GetRepetitions(), 5) << "the host's count";
  // This one is sent on connection 3, so its refusal lands on the bench channel and leaves the
  // serial host's lines undisturbed.
  EXPECT_EQ(One("TST4 5"), "TST4 E") << "while it runs";
  test->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  EXPECT_EQ(m_host.Next(), "TST4 E");
  // After the cancel the test is still the current application. The same object is started anew,
  // which is why the old pointer sees the count change from 5 to 20.
  EXPECT_EQ(SendOn(host, "TST4 20"), Lines{});
  EXPECT_EQ(m_host.Next(), "TST4 B 0") << "the idle test is started again";
  EXPECT_EQ(test->GetRepetitions(), 20);
  test->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  EXPECT_EQ(m_host.Next(), "TST4 E");
  // Gives up the shared ownership so that the pointer does not keep the old test alive while
  // weighing takes its place.
  test.reset();
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  SetParam<uint16_t>(344, 0);
  EXPECT_EQ(One("TST4 5"), "TST4 I") << "no internal adjustment";
  SetParam<uint16_t>(344, 0x2);
  // An empty factory means the test cannot be created. The command must then answer at once, since
  // its normal replies come from the test itself.
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_REPEATABILITY_TEST, {}));
  EXPECT_EQ(One("TST4 5"), "TST4 I") << "nothing would ever answer without the test";
}

TEST_F(AppCommands, CommandsWithoutTheirApplicationAreRefusedAndLogged) {
  struct Row {
    const char* line;
    const char* reply;
    const char* log;  // null: nothing asked of the log
  } rows[] = {
      {"M30 100 g 1", "M30 I", "pointer is null, function: WriteData"},
      {"M30", "M30 I", "pointer is null, function: QueryData"},
      {"PW", "PW I", "pointer is null, function: QueryData"},
      {"PW 1 g", "PW I", "pointer is null, function: WriteData"},
      {"SM1", "SM1 I", "pointer is null, function: QueryData"},
      {"SM2", "SM2 I", "app is null, function: QueryData"},
      {"SM4", "SM4 I", "app is null, function: QueryData"},
      {"P121 50 g", "P121 I", nullptr},
      {"M21 0 0", "M21 I", nullptr},
      {"M30 100 g", "M30 L", nullptr},
      {"P121", "P121 L", nullptr},
  };
  for (const auto& row : rows) {
    const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(One(row.line), row.reply) << row.line; });
    if (row.log != nullptr) {
      EXPECT_NE(log.find(row.log), std::string::npos) << row.line << ": " << log;
    }
  }
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_FORMULATION));
  EXPECT_EQ(One("P121 50 g"), "P121 I") << "formulation has no target";
  EXPECT_EQ(One("M30"), "M30 I");
  EXPECT_EQ(One("PW"), "PW I");
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  Fake().processing = true;
  EXPECT_EQ(One("P121 50 g"), "P121 I");
  EXPECT_EQ(One("M21 1 0"), "M21 I");
  Fake().processing = false;
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
  EXPECT_EQ(One("P121 50 g"), "P121 I");
}

// An adjustment record: kind 1 external, 2 internal, 3 service; the procedure's start
// as the second time.
CFG_AdjustmentHistory_ST Adjustment(uint32_t kind, uint8_t day, uint8_t hour, const char* weight = "") {
  CFG_AdjustmentHistory_ST record{};
  record.category = kind;
  // A date that must not turn up in a reply: M27 prints the switchOn time, and 2020 would reveal
  // the wrong field.
  record.clock.date = {1, 1, 2020};
  record.switchOn.date = {day, 3, 2025};
  record.switchOn.time.hour = hour;
  record.switchOn.time.minute = 5;
  CFG_HistoryUnions_U bytes;
  std::memcpy(bytes.bytes, &record, sizeof record);
  // The weight text starts at 1632 and its unit at 1648, so it has 16 bytes including the
  // terminator. strlen leaves the terminator out; the zeroed record supplies it.
  std::memcpy(bytes.bytes + 1632, weight, std::strlen(weight));
  const uint32_t grams = 0;
  std::memcpy(bytes.bytes + 1648, &grams, sizeof grams);
  std::memcpy(&record, bytes.bytes, sizeof record);
  return record;
}

TEST_F(AppCommands, TheAdjustmentHistoryLeavesServiceRecordsOut) {
  auto* history = UTL_HistoryMngr_C::Instance();
  history->SetRecordWriter({});
  history->Init();
  EXPECT_EQ(Send("M27"), Lines{"M27 A"}) << "an empty history";
  EXPECT_EQ(Send("M27 3"), Lines{"M27 A"});
  ASSERT_EQ(history->StoreAdjustmentHistory(Adjustment(3, 2, 8)), 1);
  // A history that holds nothing but service records answers I, unlike the empty one above, which
  // answers A without data.
  EXPECT_EQ(One("M27"), "M27 I") << "only a service record";
  ASSERT_EQ(history->StoreAdjustmentHistory(Adjustment(2, 4, 14)), 1);
  ASSERT_EQ(history->StoreAdjustmentHistory(Adjustment(1, 5, 9, "200.00")), 1);
  const Lines all = Send("M27");
  ASSERT_EQ(all.size(), 2u);
  const std::string internal = "04 03 2025 14 05 0 \"\"";
  const std::string external = "05 03 2025 09 05 1 \"200.00 g\"";
  // The order of the history is not fixed by this test: the first line decides which of the two
  // entries is expected first. The numbers 1 and 2 run without a gap although three records are
  // stored.
  const bool newestFirst = all[0].find(external) != std::string::npos;
  EXPECT_EQ(all[0], "M27 B 1 " + (newestFirst ? external : internal));
  EXPECT_EQ(all[1], "M27 A 2 " + (newestFirst ? internal : external));
  EXPECT_EQ(Send("M27 2"), Lines{"M27 A 2 " + (newestFirst ? internal : external)});
  // Three records exist, but number 3 finds nothing because the service record takes no number.
  EXPECT_EQ(Send("M27 3"), Lines{"M27 A"}) << "beyond the history";
  EXPECT_EQ(One("M27 0"), "M27 L");
  history->Release();
}

TEST(HostUnits, EveryPlatformCodeAndHostWordMapsBothWays) {
  using Units = CHT_HostUnits_C;
  // Runs over 0 to 31. The start value 99 is no unit number, so a function that returns true
  // without setting its result is noticed.
  for (uint32_t platform = 0; platform < 32; ++platform) {
    uint32_t business = 99;
    const bool mapped = Units::ToBusiness(platform, business);
    const bool expected = platform <= 21 || platform == 26 || platform == 28 || platform == 29 || platform == 25;
    EXPECT_EQ(mapped, expected) << platform;
    // Platform code 25 has a business number, but the way back is closed: business 25 is among the
    // refused ones below. The round trip is therefore checked for the other mapped codes.
    if (!mapped || platform == 25) continue;
    EXPECT_EQ(business, platform) << platform;
    uint32_t back = 99;
    ASSERT_TRUE(Units::ToPlatform(business, back)) << platform;
    EXPECT_EQ(back, platform);
  }
  // Numbers without a platform unit must fail in all three functions: no platform code, an empty
  // text and not valid.
  for (uint32_t business : {22u, 23u, 24u, 25u, 27u, 30u, 31u, 32u}) {
    uint32_t platform = 0;
    EXPECT_FALSE(Units::ToPlatform(business, platform)) << business;
    EXPECT_EQ(Units::Text(business), "") << business;
    EXPECT_FALSE(Units::IsValid(0, business)) << business;
  }
  for (uint32_t unit = 0; unit <= 21; ++unit) {
    const std::string word = PlatformCore::WP_WeighingUnit_I::GetUnitText(unit);
    uint32_t business = 99;
    ASSERT_TRUE(Units::Parse(word.c_str(), business)) << word;
    EXPECT_EQ(business, unit) << word;
    EXPECT_EQ(Units::Text(business), word);
  }
  uint32_t business = 0;
  EXPECT_FALSE(Units::Parse("nope", business));
  EXPECT_FALSE(Units::Parse("", business));
  EXPECT_FALSE(Units::Parse(nullptr, business));
}

// The custom units the module holds: the piece-counting unit in slot 0, then slots
// 1 to 3 (platform 27 has no business number).
TEST_F(AppCommands, CustomUnitWordsMapToTheirBusinessNumbers) {
  const char* texts[] = {"PCS", "c27", "c28", "c29"};
  for (uint16_t slot = 0; slot < 4; ++slot) {
    void* place = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(WP_DataParameterMngr_C::Get1DArrayParamInfo(41022, slot, &place, size));
    // Value-initialised, so the words copied below without a terminator still end in a zero.
    Utilities::WP_DATA_tM22 unit{};
    unit.kind = 1;
    // Slot n gets factor 2.0 + n and belongs to platform unit 26 + n. The check below turns this
    // round: business 28 is slot 2 and must give 2.0 + (28 - 26) = 4.0.
    unit.factor = 2.0 + slot;
    unit.readability = 0.01;
    std::memcpy(unit.text, texts[slot], std::strlen(texts[slot]));
    // The storage belongs to the platform, so the size is checked before a whole unit is copied
    // over it.
    ASSERT_GE(size, sizeof unit);
    std::memcpy(place, &unit, sizeof unit);
  }
  using Units = CHT_HostUnits_C;
  struct Row {
    const char* word;
    bool parsed;
    uint32_t business;
  } rows[] = {{"PCS", true, 26}, {"c27", false, 0}, {"c28", true, 28}, {"c29", true, 29}};
  for (const auto& row : rows) {
    uint32_t business = 0;
    EXPECT_EQ(Units::Parse(row.word, business), row.parsed) << row.word;
    if (!row.parsed) continue;
    EXPECT_EQ(business, row.business) << row.word;
    EXPECT_EQ(Units::Text(business), row.word);
    EXPECT_DOUBLE_EQ(Units::Factor(business), 2.0 + (business - 26)) << row.word;
    EXPECT_TRUE(Units::IsValid(0, business)) << row.word;
  }
}

}  // namespace
