// The usage statistics, service dates and board information commands through the
// command core, without a weighing module: its reads fail at once.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "CommandCoreFixture.h"
#include "CoolingPeer.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/usercommands/CHT_BoardInfoCommands.h"
#include "balance/usercommands/CHT_UsageCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Usage.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;
using BalanceBusiness::UTL_DataOwner_C;
using BalanceBusiness::UTL_Usage_C;

// The service reminder's events (34 due, 36 not due) as the user interface gets them.
class ReminderEvents final : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  // The observer registers itself with the process-wide notifier by raw pointer, so the
  // subscription has to last exactly as long as the object. Where a test creates it therefore
  // decides which events it can see: nothing fired earlier is in the list.
  ReminderEvents() { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(this); }
  ~ReminderEvents() override {
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(this);
  }
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    const auto number = static_cast<uint32_t>(event);
    // Events can be delivered on a thread other than the test's, so this lock and the one in
    // Take() keep the list whole while it is appended to and emptied.
    std::lock_guard<std::mutex> lock(m_mutex);
    // Events outside 34 to 37 are dropped, because the test compares the whole list and an
    // unrelated event would break the equality.
    if (number >= 34 && number <= 37) m_events.push_back(number);
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  std::vector<uint32_t> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The exchange hands out the collected events and leaves an empty list, so each Take() covers
    // just what came in since the one before.
    return std::exchange(m_events, {});
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

// Fixture for sending command lines straight to the command core. The helpers bypass the commands
// and write or read storage directly, so that a test can prepare a state or check a result without
// relying on the command under test.
class ServiceInfo : public BusinessTest::CommandCoreFixture<0x008> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    // A failed ASSERT in the base SetUp() leaves only that function, so without this check the
    // usage object would be initialised on a fixture that is half set up.
    if (HasFatalFailure()) return;
    UTL_Usage_C::Instance()->Init();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp(), while the base fixture is still up. The operating
    // mode lives in a singleton that outlasts the test, so the service mode set by the cooling
    // test would otherwise carry over to the next one.
    UTL_Usage_C::Instance()->Release();
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OperatingMode_E{});
    CommandCoreFixture::TearDown();
  }
  static void Selectable(uint32_t mask) {
    // Bit n makes application n selectable: 0b1011 has bits 0, 1 and 3, and item 20 of XM0071 then
    // lists the indexes 0, 1 and 3.
    BalanceBusiness::XP0322 selectable{mask, 0};
    // An ASSERT in a helper returns from the helper, not from the test, so after a failed write
    // the test still runs on and reports its later checks too.
    ASSERT_EQ(Storage::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  }
  // Reads the counters from storage instead of asking XM0071, so a wrong reply and a wrong stored
  // value can be told apart. EXPECT is used because ASSERT needs a function returning void; the
  // array starts at zero in case the read fails.
  static std::array<uint32_t, 32> Activations() {
    std::array<uint32_t, 32> counters{};
    EXPECT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(31008, counters.data(),
                                                                                  sizeof counters, nullptr),
              0);
    return counters;
  }
  // The levelling board's information as kept from the module's last answer.
  static void LevelingBoard(const std::string& text) {
    std::string stored = text;
    // One byte more than the 250 of the format, so a text of up to 250 characters is still
    // followed by a zero byte.
    stored.resize(251, '\0');
    ASSERT_EQ(Storage::WriteNVSystemData(40065, stored.data(), 0, "s250"), 0);
  }
  // The board EEPROM with the text at its start, taken up again as at start-up.
  void MainBoard(const std::string& text) {
    std::string bytes = text;
    // The text is padded with zeros to the full 4096 bytes, so a shorter text leaves nothing of a
    // longer one behind and an empty text gives a blank board.
    bytes.resize(4096, '\0');
    m_root->writeFile("/sys/bus/nvmem/devices/0-00541/nvmem", bytes);
    ASSERT_EQ(PlatformCore::DEV_BlockDeviceManage_C::Instance()->Initialize(), 0);
  }
};

TEST_F(ServiceInfo, UsageItemsWithoutDataAndOutsideTheRange) {
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"XM0071 5", {"XM0071 I"}},     {"XM0071 27", {"XM0071 L"}},     {"XM0071 -2", {"XM0071 L"}},
      {"XM0071 5 0 0", {"XM0071 I"}}, {"XM0071 -1 0 0", {"XM0071 I"}}, {"XM0071 20 27 1", {"XM0071 L"}},
      {"XM0071 20 x", {"XM0071 L"}},  {"XM0071 19", {"XM0071 I"}},     {"XM0071 x", {"XM0071 L"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(Send(line), expected) << line;
}

TEST_F(ServiceInfo, ActivationCountersFollowTheSelectableApplications) {
  // Index 2 is missing from the listing below because its bit is clear in 0b1011. The three-value
  // form sets one counter: item 20, index 3, value 17.
  Selectable(0b1011);
  EXPECT_EQ(Send("XM0071 20 3 17"), Lines{"XM0071 A"});
  EXPECT_EQ(Activations()[3], 17u);
  EXPECT_EQ(Send("XM0071 20"),
            (Lines{"XM0071 B 20 0 \"0\"", "XM0071 B 20 1 \"0\"", "XM0071 B 20 3 \"17\"", "XM0071 A"}));
  // With no bit set, index 3 drops out of the listing although it was given a value above, while
  // index 0 is listed even so.
  Selectable(0);
  EXPECT_EQ(Send("XM0071 20"), (Lines{"XM0071 B 20 0 \"0\"", "XM0071 A"}));
}

TEST_F(ServiceInfo, ResetOfAllClearsTheCountersAndTakesANewBaseline) {
  Selectable(0b1011);
  // The counter is first set to 9, so the 0 read after the reset can only come from the reset.
  ASSERT_EQ(Send("XM0071 20 1 9"), Lines{"XM0071 A"});
  EXPECT_EQ(Send("XM0071 -1"), Lines{"XM0071 A"});
  EXPECT_EQ(Activations()[1], 0u);
  BalanceBusiness::CFG_LastServiceUsage_ST usage{};
  // The result 1 means that a stored baseline could be read, which is what the reset has to leave
  // behind.
  EXPECT_EQ(UTL_Usage_C::Instance()->GetLastServiceUsage(usage), 1);
}

TEST_F(ServiceInfo, ResetOfAllAnswersIWhenAStoreRefuses) {
  enterPowerSave(true);  // the stores refuse every write
  // Both checks are EXPECT rather than ASSERT, so even after a failure the test reaches the line
  // that leaves power save again.
  EXPECT_EQ(Send("XM0071 -1"), Lines{"XM0071 I"});
  EXPECT_EQ(Send("XM0071 20 1 9"), Lines{"XM0071 I"});
  enterPowerSave(false);
}

TEST_F(ServiceInfo, WholeListingEndsWithOneALine) {
  // Mask 1 keeps item 20 down to the single line for index 0, so each of the seven items gives one
  // line and the total is 7 + 1 = 8.
  Selectable(0b1);
  const Lines lines = Send("XM0071");
  // Must stop the test here, as front() and back() on an empty vector are undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "XM0071 A");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "XM0071 A"), 1);
  EXPECT_EQ(lines.front(), "XM0071 B 4 0 \"0\"");  // the module does not answer: 0
  EXPECT_EQ(lines.size(), 8u);                     // items 4, 20, 21, 22, 23, 24, 26 and the end
}

TEST_F(ServiceInfo, LoadSinceServiceIsNeverNegativeAndHasSevenDigits) {
  // 10 - 25 would be -15 and is held at 0, which is written without an exponent. 1234.56789 is
  // rounded to seven significant digits, 1.234568, with the exponent E3; the unit is simply
  // appended.
  EXPECT_EQ(BalanceBusiness::CHT_CmdXM0071_C::LoadText(10.0, 25.0, "g"), "0 g");
  EXPECT_EQ(BalanceBusiness::CHT_CmdXM0071_C::LoadText(1234.56789, 0.0, "kg"), "1.234568E3 kg");
  BalanceBusiness::CFG_LastServiceUsage_ST usage{};
  usage.param11019 = 500.0;  // above the module's total, which reads 0 here
  // The same limit seen through the command: the total of 0 minus the baseline of 500 must also
  // come out as "0 g".
  ASSERT_EQ(UTL_Usage_C::Instance()->ResetLastServiceUsage(usage), 1);
  EXPECT_EQ(Send("XM0071 22"), (Lines{"XM0071 B 22 0 \"0 g\"", "XM0071 A"}));
}

TEST_F(ServiceInfo, ServiceDates) {
  EXPECT_EQ(Send("XM1001"), Lines{"XM1001 A 1 1 1970"});  // nothing stored
  // The day is checked against 1 to 31 without regard to the month, so 31 2 is taken and comes
  // back unchanged, while 32 is refused. The years start at 1970.
  EXPECT_EQ(Send("XM1001 31 2 2024"), Lines{"XM1001 A"});
  EXPECT_EQ(Send("XM1001"), Lines{"XM1001 A 31 2 2024"});
  EXPECT_EQ(Send("XM1001 1 1 1969"), Lines{"XM1001 L"});
  EXPECT_EQ(Send("XM1001 32 1 2024"), Lines{"XM1001 L"});
  EXPECT_EQ(Send("XM1002 1 6 2040"), Lines{"XM1002 A"});
  EXPECT_EQ(Send("XM1002"), Lines{"XM1002 L"});  // outside the read-back definition
}

TEST_F(ServiceInfo, NextServiceDateWritesTheServiceHistoryAndResetsTheReminder) {
  ASSERT_EQ(Send("XM1003 \"Tech 1\""), Lines{"XM1003 A"});
  EXPECT_EQ(Send("XM1003"), Lines{"XM1003 A \"Tech 1\""});
  // 23 characters are the longest name taken; 24 are refused.
  EXPECT_EQ(Send("XM1003 \"" + std::string(24, 'x') + "\""), Lines{"XM1003 L"});
  EXPECT_EQ(Send("XM1003 \"" + std::string(23, 'x') + "\""), Lines{"XM1003 A"});
  // The 23 letters have replaced the name, so it is set again: the history record checked at the
  // end copies whatever name is stored.
  ASSERT_EQ(Send("XM1003 \"Tech 1\""), Lines{"XM1003 A"});

  // The service reminder is on, its due date far ahead: the new date is taken up at once.
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60120, uint8_t{1}));
  ASSERT_EQ(Send("XM1002 1 6 2037"), Lines{"XM1002 A"});
  // What was written before reaches no reminder; nor does the start's own check.
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  BalanceBusiness::SYS_ReminderScheduler_C::Instance()->Init();
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  // Created only after the second Flush(), when the queued work is done, so the list starts empty
  // and what it collects comes from the commands that follow.
  ReminderEvents reminder;
  // The clock stands in 2026, as the history record below shows, so a date in 2025 is already past
  // and gives 34, while 2037 lies ahead and gives 36.
  EXPECT_EQ(Send("XM1002 1 6 2025"), Lines{"XM1002 A"});
  EXPECT_EQ(reminder.Take(), std::vector<uint32_t>{34}) << "the service is due now";
  EXPECT_EQ(Send("XM1002 1 6 2037"), Lines{"XM1002 A"});
  EXPECT_EQ(reminder.Take(), std::vector<uint32_t>{36});
  BalanceBusiness::SYS_ReminderScheduler_C::Uninit();
  // The three XM1002 writes above belong to the part about the reminder. Clearing list 2 makes
  // sure that the single record expected below stems from the next command.
  ASSERT_EQ(History()->ClearHistory(2), 1);

  EXPECT_EQ(Send("XM1002 1 6 2025"), Lines{"XM1002 A"});
  EXPECT_EQ(Send("XM1002"), Lines{"XM1002 A 1 6 2025"});
  std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
  ASSERT_EQ(History()->LoadAllHistoryList(list, 2), 1);
  // Ends the test unless there is exactly one record, because list[0] is read next.
  ASSERT_EQ(list.size(), 1u);
  const auto& record = list[0].service;
  EXPECT_EQ(record.zero, 0u);
  EXPECT_EQ(record.clock.date.year, 2026);
  EXPECT_EQ(record.nextService.day, 1);
  EXPECT_EQ(record.nextService.month, 6);
  EXPECT_EQ(record.nextService.year, 2025);
  EXPECT_EQ(record.lastService.day, 1);
  EXPECT_EQ(record.lastService.month, 1);
  EXPECT_EQ(record.lastService.year, 2022);
  EXPECT_STREQ(record.text, "Tech 1");
}

TEST_F(ServiceInfo, ModuleWordWithoutModuleIsI) {
  EXPECT_EQ(Send("XM0056"), Lines{"XM0056 I"});
  EXPECT_EQ(Send("XM0056 1"), Lines{"XM0056 L"});
}

TEST_F(ServiceInfo, BoardInformationList) {
  EXPECT_EQ(Send("XM1024"), Lines{"XM1024 L"});  // no board has information
  EXPECT_EQ(Send("XM1024 2"), Lines{"XM1024 L"});
  // A surplus parameter gives ES, unlike an index without a board, which gives L.
  EXPECT_EQ(Send("XM1024 0 1"), Lines{"ES"});
  MainBoard("SN 1 \"A12\"");
  // Without levelling information the listing has no A line (as the board gives it).
  EXPECT_EQ(Send("XM1024"), Lines{"XM1024 B 0 \"SN 1 \"A12\"\""});
  // Asked for by its index, the board is the whole answer and gets the A line. The quotes inside
  // the text are passed on as they are, not escaped.
  EXPECT_EQ(Send("XM1024 0"), Lines{"XM1024 A 0 \"SN 1 \"A12\"\""});
}

TEST_F(ServiceInfo, BoardTagsWithoutCoolingBoard) {
  MainBoard("SN 1 \"A12\" HW 2 \"rev3\"");
  // The text is split into groups of name, number and quoted value, one line each. With an index
  // given, the last group closes the answer with A and those before it get B.
  EXPECT_EQ(Send("XM1025 0"), (Lines{"XM1025 B 0 \"SN\" 1 \"A12\"", "XM1025 A 0 \"HW\" 2 \"rev3\""}));
  EXPECT_EQ(Send("XM1025 2"), Lines{"XM1025 L"});
  EXPECT_EQ(Send("XM1025 0 1"), Lines{"ES"});
  // Index 1 is the levelling board, which has nothing here.
  EXPECT_EQ(Send("XM1025"), (Lines{"XM1025 B 0 \"SN\" 1 \"A12\"", "XM1025 B 0 \"HW\" 2 \"rev3\""}));
}

TEST_F(ServiceInfo, LevelingBoardUnderIndexOneWithoutCooling) {
  MainBoard("SN 1 \"A12\"");
  LevelingBoard("LB 1 \"77\" HW 1 \"r2\"");
  // Without a cooling board the levelling board moves up to index 1. Being the last board with
  // information, it also supplies the closing A line.
  EXPECT_EQ(Send("XM1025"),
            (Lines{"XM1025 B 0 \"SN\" 1 \"A12\"", "XM1025 B 1 \"LB\" 1 \"77\"", "XM1025 A 1 \"HW\" 1 \"r2\""}));
  EXPECT_EQ(Send("XM1024"), (Lines{"XM1024 B 0 \"SN 1 \"A12\"\"", "XM1024 A 1 \"LB 1 \"77\" HW 1 \"r2\"\""}));
  // A blank main board gives no line, but the levelling board keeps index 1; indexes are not
  // closed up.
  MainBoard("");
  EXPECT_EQ(Send("XM1024"), Lines{"XM1024 A 1 \"LB 1 \"77\" HW 1 \"r2\"\""});
}

TEST_F(ServiceInfo, BoardTagLines) {
  // The flag says whether the last line is an A line. An empty text still yields one line, with an
  // empty name, the number 0 and an empty value.
  EXPECT_EQ(BalanceBusiness::CHT_BoardTagLines(1, "CB_1 7 \"x y\"", true), Lines{"XM1025 A 1 \"CB_1\" 7 \"x y\""});
  EXPECT_EQ(BalanceBusiness::CHT_BoardTagLines(2, "", false), Lines{"XM1025 B 2 \"\" 0 \"\""});
  // The reply's head and its outer quotes are cut off while the inner quotes stay. A reply that
  // ends right after the opening quote gives an empty text, and a text without the head is
  // returned unchanged.
  EXPECT_EQ(BalanceBusiness::CHT_CoolingBoardTags("XM1024 A \"T 1 \"v\"\""), "T 1 \"v\"");
  EXPECT_EQ(BalanceBusiness::CHT_CoolingBoardTags("XM1024 A \""), "");
  EXPECT_EQ(BalanceBusiness::CHT_CoolingBoardTags("T 1 \"v\""), "T 1 \"v\"");
}

TEST_F(ServiceInfo, CoolingBoardExchange) {
  ServiceTest::CoolingPeer peer(m_root->folder());
  ASSERT_TRUE(peer.Ready());
  peer.Answer("XM1024 3", "XM1024 A \"CB 1 \"42\"\"");
  std::string answer;
  ASSERT_TRUE(BalanceBusiness::CHT_CoolingBoardExchange("XM1024 3", answer));
  EXPECT_EQ(answer, "XM1024 A \"CB 1 \"42\"\"");
  EXPECT_EQ(peer.Requests(), Lines{"XM1024 3"});

  peer.Silence();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(BalanceBusiness::CHT_CoolingBoardExchange("XM1024 3", answer));
  // The variable still held the first reply, so this shows that a failed exchange clears it and no
  // caller can take an old answer for a new one.
  EXPECT_TRUE(answer.empty());
  // The lower bound shows that the exchange waited for the board and did not give up at once.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms);

  // Bytes arrive this time, but without a line end the reply is never complete and counts as a
  // failure.
  peer.AnswerRaw("XM1024 3", "no end of line");
  EXPECT_FALSE(BalanceBusiness::CHT_CoolingBoardExchange("XM1024 3", answer));
}

TEST_F(ServiceInfo, CoolingBoardUnderIndexOneOnAFivePlaceBalance) {
  TestSupport::Balance balance;
  balance.definitionDP = 5;
  TestSupport::LoadBalance(balance);
  MainBoard("SN 1 \"A12\"");
  ServiceTest::CoolingPeer peer(m_root->folder());
  ASSERT_TRUE(peer.Ready());
  peer.Answer("XM1024 3", "XM1024 A \"CB 1 \"42\"\"");
  // Index 1 now means the cooling board. XM1025 has no request of its own on that line: it sends
  // XM1024 3 and splits the text it gets back.
  EXPECT_EQ(Send("XM1025 1"), Lines{"XM1025 A 1 \"CB\" 1 \"42\""});
  peer.Silence();
  // A silent board gives no line; the levelling board follows under 2.
  LevelingBoard("LB 1 \"77\"");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Send("XM1025"), (Lines{"XM1025 B 0 \"SN\" 1 \"A12\"", "XM1025 A 2 \"LB\" 1 \"77\""}));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms);
  // One request came from XM1025 1 and one from the full listing: the silent board was asked too,
  // and asked once.
  EXPECT_EQ(peer.Requests(), (Lines{"XM1024 3", "XM1024 3"}));
  // Puts the default balance back, so that the five decimal places do not outlast this test.
  TestSupport::LoadBalance(TestSupport::Balance{});
}

TEST_F(ServiceInfo, ServiceTexts) {
  EXPECT_EQ(Send("XM1027 5 \"abc\""), Lines{"XM1027 A"});
  EXPECT_EQ(Send("XM1027 5"), Lines{"XM1027 A 5 \"abc\""});
  // Slots run from 0 to 31 and a text may have up to 26 characters. The refused text of 27 leaves
  // the 26 letters in place, as the listing shows at the end.
  EXPECT_EQ(Send("XM1027 31 \"" + std::string(26, 'z') + "\""), Lines{"XM1027 A"});
  EXPECT_EQ(Send("XM1027 31 \"" + std::string(27, 'z') + "\""), Lines{"XM1027 L"});
  EXPECT_EQ(Send("XM1027 32"), Lines{"XM1027 L"});
  EXPECT_EQ(Send("XM1027 32 \"a\""), Lines{"XM1027 L"});
  const Lines lines = Send("XM1027");
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "XM1027 B 0 \"\"");
  EXPECT_EQ(lines[5], "XM1027 B 5 \"abc\"");
  EXPECT_EQ(lines[31], "XM1027 A 31 \"" + std::string(26, 'z') + "\"");
}

TEST_F(ServiceInfo, CoolingSettingNeedsTheCoolingBalance) {
  EXPECT_EQ(Send("XM1065 50"), Lines{"XM1065 I"});  // user mode, 2 places here
  EXPECT_EQ(Send("XM1065"), Lines{"XM1065 I"});
  // Service mode gets the command past its first check, so the same setting can now fail for other
  // reasons: 101 is outside the range and gives L.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  EXPECT_EQ(Send("XM1065 101"), Lines{"XM1065 L"});
  // No cooling driver answers here: the controller refuses.
  EXPECT_EQ(Send("XM1065 50"), Lines{"XM1065 I"});
  // Written past the command's own range check. A stored value out of range is not reported as a
  // number but answered with I, here followed by a blank.
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(50028, uint8_t{150}));
  EXPECT_EQ(Send("XM1065"), Lines{"XM1065 I "});
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(50028, uint8_t{40}));
  EXPECT_EQ(Send("XM1065"), Lines{"XM1065 A 40"});
}

TEST_F(ServiceInfo, UserManagementSwitchesKeepTheRestOfTheRecord) {
  auto* owner = UTL_DataOwner_C::Instance();
  std::array<uint8_t, 14> record{};
  // The bytes are 100 to 113, all different and none equal to a value sent, so any byte that is
  // overwritten or moved shows up.
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(100 + i);
  ASSERT_TRUE(owner->SetUserDataAs(60027, record));
  // Each switch is stored as one byte, so 300 becomes 300 - 256 = 44, and 44 is also what the
  // command reads back.
  EXPECT_EQ(Send("XM1087 1 300 0"), Lines{"XM1087 A"});
  std::array<uint8_t, 14> after{};
  ASSERT_TRUE(owner->GetUserDataAs(60027, after));
  EXPECT_EQ(after[0], 1);
  EXPECT_EQ(after[1], 44);
  for (size_t i = 2; i < after.size(); ++i) EXPECT_EQ(after[i], record[i]) << i;
  EXPECT_EQ(Send("XM1087"), Lines{"XM1087 A  1 44 0"});
  EXPECT_EQ(Send("XM1087 2 1 0"), Lines{"XM1087 L"});
  EXPECT_EQ(Send("XM1087 1 1"), Lines{"XM1087 L"});
}

TEST_F(ServiceInfo, PercentSetting) {
  EXPECT_EQ(Send("XM1112 77"), Lines{"XM1112 A"});
  EXPECT_EQ(Send("XM1112"), Lines{"XM1112 A 77"});
  EXPECT_EQ(Send("XM1112 101"), Lines{"XM1112 L"});
  // 150 cannot be set by the command, which refuses 101 already, so it is stored directly to reach
  // the answer for an invalid stored value.
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(11112, uint8_t{150}));
  EXPECT_EQ(Send("XM1112"), Lines{"XM1112 I "});
}

}  // namespace
