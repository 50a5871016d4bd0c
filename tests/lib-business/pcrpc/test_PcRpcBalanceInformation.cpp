// The balance information service and its callback interface through their stubs,
// on sandbox records with a simulated clock: identity and readability, usage without
// a module link, the user, the levelling, adjustment and service state, the service
// interval and the clock setting.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PcRpcSupport.h"
#include "TriggerFixture.h"
#include "WeighingFixture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using bindings_test::Console;
using bindings_test::LogTexts;
using ReminderTest::SecondsOf;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// Matches a whole log text, not a part of one, so an expected message has to be written out in
// full.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The texts of one level that the served implementations wrote.
std::vector<std::string> ServerLines(const std::string& console, const std::string& level) {
  std::vector<std::string> lines = LogTexts(console, level);
  // With a start position of 0, rfind can match nowhere but at the front, so this is a prefix
  // test: lines without the server's mark at their start are dropped and the rest keep their
  // order.
  std::erase_if(lines, [](const std::string& line) { return line.rfind("[RPC server]", 0) != 0; });
  return lines;
}

// Turns a hex reply back into a record and also checks that the reader stopped at the last byte. A
// reply with surplus bytes thus fails the test even when every field decodes well; being an
// EXPECT, the check still lets the record be returned.
template <typename R>
R Decode(const std::string& hex) {
  ovet::lib::qzrpc::ProcArgsDeserializer reader(FromHex(hex));
  R record;
  record.Deserialize(reader);
  EXPECT_EQ(reader.GetPosition(), FromHex(hex).size()) << hex;
  return record;
}

// The reverse of Decode. It builds expected replies from records as well as the argument bytes of
// requests, so both sides of a comparison use the same serializer.
template <typename R>
std::string Encoded(const R& record) {
  Bytes bytes;
  ovet::lib::qzrpc::ProcArgsSerializer writer(bytes);
  record.Serialize(writer);
  return Hx(bytes);
}

// Every field is zero-padded and the hundredths follow a point, so a clock of 10:30:05 reads
// "10:30:05.00". The two-digit tail lets a test see a value in the extra field that a plain time
// text would hide.
std::string Text(const PlatformCore::QidlDateTime& value) {
  char text[40];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%02u", value.date.year, value.date.month,
                value.date.day, value.time.hour, value.time.minute, value.time.second, value.time.extra);
  return text;
}

// The setting access the clock setting goes through: notes the calls, answers as set.
class RecordingSettingAccess final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // The call is noted before the outcome is decided, so a refused read shows up in calls too. On
  // failure dateTime is left as the caller passed it.
  bool GetSystemDateTime(BalanceInterface::SystemDateTime_ST& dateTime) override {
    calls.push_back("GetSystemDateTime");
    if (!readable) return false;
    dateTime = current;
    return true;
  }
  // Both flags end up in the noted text, record first: "SetSystemDateTime 11" means record and
  // async were both true. The value is kept in handed even when the answer is false.
  bool SetSystemDateTime(const BalanceInterface::SystemDateTime_ST& dateTime, bool record, bool async) override {
    calls.push_back(std::string("SetSystemDateTime ") + (record ? "1" : "0") + (async ? "1" : "0"));
    handed = dateTime;
    return accepting;
  }
  BalanceInterface::SystemDateTime_ST current{};
  bool readable{true};
  bool accepting{true};
  std::vector<std::string> calls;
  // Empty until the first set call, which tells "not called" apart from "called with zeros".
  std::optional<BalanceInterface::SystemDateTime_ST> handed;
};

// Starts each test with no user name and a freshly initialised history without a record writer,
// then asks the service through m_served and compares either the raw hex reply or the decoded
// record. The user, the history and the levelling manager are shared objects outside the fixture,
// so TearDown has to put them back or the next test would see this one's state.
class BalanceInformationService : public TriggerTest::TriggerFixture {
 protected:
  void SetUp() override {
    TriggerFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves that function but not this one; without the check
    // the lines below would run on a half-built sandbox.
    if (HasFatalFailure()) return;
    SYS_CurrentUser_C::SetCurrentUserName("");
    History()->SetRecordWriter({});
    History()->Init();
  }
  void TearDown() override {
    // The provider may still hold the address of a recorder that is a member of the derived
    // fixture and dies with it, so the pointer is taken back here, before the fixture is
    // destroyed.
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    History()->Release();
    SYS_ELevelingMngr_C::Uninit();
    SYS_CurrentUser_C::SetCurrentUserName("");
    // The base goes last, in reverse of SetUp, so the releases above still run inside its
    // environment.
    TriggerFixture::TearDown();
  }
  static UTL_HistoryMngr_C* History() { return UTL_HistoryMngr_C::Instance(); }
  // Text is cut to 39 characters, and the zeroed buffer keeps a terminator behind it. The ASSERT
  // leaves just this helper, so a failed write is reported while the calling test goes on.
  static void WriteText(uint16_t id, const char* type, const std::string& text) {
    char buffer[40] = {};
    std::memcpy(buffer, text.data(), std::min(text.size(), sizeof buffer - 1));
    ASSERT_EQ(Storage::WriteNVSystemData(id, buffer, 0, type), 0) << id;
  }
  // Changes one byte and leaves the others as stored: read the record, patch it, write it back.
  // The buffer is zeroed first and the result of the read ignored, so a record that can't be read
  // starts from zeros. The index must lie within the record's bytes.
  static void Setting(uint16_t id, size_t at, uint8_t value) {
    auto record = std::make_unique<BALTypes>();
    std::memset(record->bytes, 0, sizeof record->bytes);
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    record->bytes[at] = value;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
  }
  // Adds one entry to the adjustment history; everything not given by the arguments is zero.
  static void StoreAdjustment(uint32_t category, const Utilities::SYS_Clock_ST& clock, int32_t result) {
    auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->category = category;
    record->clock = clock;
    // The outcome is copied as raw bytes to the start of the result field, so a negative value
    // such as -1 keeps its bit pattern.
    std::memcpy(record->result, &result, sizeof result);
    // Ties the place written above to the offset constant at compile time: moving the field stops
    // the build instead of making the history entries unreadable to the tests.
    static_assert(offsetof(CFG_AdjustmentHistory_ST, result) == kAdjustmentHistoryResult);
    ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
  }
  // Writes a plan with default entries, so the planning switch is the one thing the callers vary.
  static void Automatic(bool on) {
    TriggerTest::Plan plan;
    plan.planning = on ? 1 : 0;
    WritePlan(plan);
  }
  PlatformCore::BalanceInformation Information() {
    return Decode<PlatformCore::BalanceInformation>(m_served.Information(0));
  }
  PlatformCore::BalanceLastAdjustmentInformation Adjustment() {
    return Decode<PlatformCore::BalanceLastAdjustmentInformation>(m_served.Information(3));
  }

  // Takes a procedure number and gives the reply as hex text, or words such as "no reply" where
  // there is none. The numbers used here: 0 identity, 1 usage, 2 user, 3 adjustment and service
  // dates, 4 clock setting, 5 service interval, 6 service status.
  ServedInterfaces m_served;
};

// The composed id is the type up to its slash, a hyphen and the serial. It does not simply join
// the two reported fields: with "TYPE1/A" stored and no serial, the serial field shows its default
// while the id is just "TYPE1". A stored id replaces the composed one.
TEST_F(BalanceInformationService, TheIdentityFallsBackToItsDefaultsAndTheComposedId) {
  struct Step {
    const char* what;
    std::function<void()> write;
    const char* serial;
    const char* type;
    const char* id;
  };
  // The rows build on each other, since nothing is cleared between them: the third still has the
  // type written by the second. Reordering them changes the expected values.
  const Step steps[] = {
      {"nothing readable", [] {}, "123456789", "Zelvo", "Zelvo-123456789"},
      {"type with a variant", [] { WriteText(301, "s18", "TYPE1/A"); }, "123456789", "TYPE1/A", "TYPE1"},
      {"and the serial", [] { WriteText(304, "s12", "1234"); }, "1234", "TYPE1/A", "TYPE1-1234"},
      {"a type without variant", [] { WriteText(301, "s18", "TYPE1"); }, "1234", "TYPE1", "TYPE1-1234"},
      {"a stored id", [] { ASSERT_TRUE(ADP_BalanceInfo_I::SetBalanceId("Lab 3 balance")); }, "1234", "TYPE1",
       "Lab 3 balance"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.write();
    const auto info = Information();
    EXPECT_EQ(info.serialNumber, step.serial);
    EXPECT_EQ(info.balanceType, step.type);
    EXPECT_EQ(info.balanceId, step.id);
    EXPECT_EQ(info.softwareVersion, "1.2.1");
  }
}

TEST_F(BalanceInformationService, TheRestOfTheRecordAsTheBalanceHasIt) {
  TestSupport::Balance balance;
  balance.definitionDP = 3;
  balance.upper0 = 220.9f;
  TestSupport::LoadBalance(balance);
  const std::string reply = m_served.Information(0);
  auto info = Decode<PlatformCore::BalanceInformation>(reply);
  EXPECT_EQ(info.resolution, "0.001");
  EXPECT_EQ(info.maxLoad, "220");
  // Five parts of -1 stand for a type data number that can't be read; the text stored further down
  // replaces all of them.
  EXPECT_EQ(info.typeDataNumber, "-1.-1.-1.-1.-1");
  EXPECT_EQ(info.cellId, "");
  // The version is 0x0101, which goes out as 0b0101; the revision follows as 0b0600, low byte
  // first.
  EXPECT_EQ(info.protocolInfo.version, 257);
  EXPECT_EQ(info.protocolInfo.revision, 6);
  // The last 22 hex digits are 11 bytes: a string tag with a two-byte length of zero, then the
  // nested protocol record. An empty cell id is therefore sent as an empty string and not left
  // out.
  EXPECT_EQ(reply.substr(reply.size() - 22),
            "030000"
            "00000b01010b0600")
      << "an empty cell id, then the protocol";

  WriteText(303, "s25", "12.34.56.78.90");
  const char cell[21] = "CELL-42";
  TestSupport::PutSimple(361, 0, cell, sizeof cell);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(361, true);
  info = Information();
  EXPECT_EQ(info.typeDataNumber, "12.34.56.78.90");
  EXPECT_EQ(info.cellId, "CELL-42");
  // The whole reply is the record the balance assembled, nothing more.
  EXPECT_EQ(m_served.Information(0), Encoded(info));
}

// The reported value is the definition step times its decimal place, not the finest step the
// balance can show: step 5 at 3 decimals gives "0.005" although the base resolution is 0.001.
// Trailing zeros go, so step 10 at 3 decimals reads "0.01".
TEST_F(BalanceInformationService, TheResolutionIsTheReadabilityOfTheBalance) {
  const struct {
    const char* what;
    int32_t decimals;
    uint16_t definitionStep;
    uint16_t range1Step;
    double base;
    const char* text;
  } rows[] = {
      {"0.001 g in one range", 3, 1, 0, 0.001, "0.001"},
      {"0.01 g in one range", 2, 1, 0, 0.01, "0.01"},
      {"ten digits of 0.001 g", 3, 10, 0, 0.01, "0.01"},
      {"0.01 g over a finer range of 0.001 g", 3, 10, 1, 0.001, "0.01"},
      {"0.005 g over a finer range of 0.001 g", 3, 5, 1, 0.001, "0.005"},
      {"5 g", 0, 5, 0, 5, "5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TestSupport::Balance balance;
    balance.definitionDP = row.decimals;
    balance.definitionStep = row.definitionStep;
    balance.range1Step = row.range1Step;
    // The finer range gets an upper limit of 50 when the row has one; a limit of 0 goes with a
    // single range.
    balance.limit1 = row.range1Step != 0 ? 50.f : 0.f;
    TestSupport::LoadBalance(balance);
    // Checks the set-up before the reply: in the rows with a finer range the base resolution must
    // differ from the expected text, or the row would prove nothing. The tolerance is relative, as
    // the value is a floating-point one.
    ASSERT_NEAR(PlatformCore::WP_WeighingUnit_I::GetBaseResolution(), row.base, row.base * 1e-6);
    EXPECT_EQ(Information().resolution, row.text);
  }
}

// -5.5 gives "-5", where rounding down would give "-6", and 220.9 gives "220", where rounding to
// nearest would give "221". A load beyond the 32-bit range ends at the largest signed value,
// 2147483647.
TEST_F(BalanceInformationService, TheMaximumLoadIsTruncatedTowardZero) {
  for (const auto& [load, text] : std::vector<std::pair<float, std::string>>{
           {220.9f, "220"}, {0.5f, "0"}, {-5.5f, "-5"}, {6100.f, "6100"}, {1e20f, "2147483647"}}) {
    SCOPED_TRACE(text);
    TestSupport::Balance balance;
    balance.upper0 = load;
    TestSupport::LoadBalance(balance);
    EXPECT_EQ(Information().maxLoad, text);
  }
}

TEST_F(BalanceInformationService, WithoutAModuleLinkTheUsageHasOnlyTheBacklightTime) {
  // With nothing stored the reply equals a default-constructed record, so the procedure still
  // answers without the link.
  EXPECT_EQ(m_served.Information(1), Encoded(PlatformCore::BalanceUsageInformation{}));
  const uint32_t seconds = 36000;
  ASSERT_EQ(Storage::WriteNVSystemData(11021, &seconds, 0, "m99999999"), 0);
  const auto usage = Decode<PlatformCore::BalanceUsageInformation>(m_served.Information(1));
  // The stored 36000 comes through unchanged, with no conversion to hours.
  EXPECT_EQ(usage.backlightOperatingTotalTime, 36000u);
  EXPECT_EQ(usage.totalOperatingHours, 0u);
  EXPECT_EQ(usage.totalLoadWeighed, 0.0);
}

TEST_F(BalanceInformationService, TheUserIsNamedOnlyWhileUserManagementIsOn) {
  // Read as bytes: the record start 0000, a boolean 07 00, then a string 03 with length 0300 and
  // the three characters 2d.
  EXPECT_EQ(m_served.Information(2), "000007000303002d2d2d") << "off: false and ---";
  SYS_CurrentUser_C::SetCurrentUserName("op1");
  EXPECT_EQ(m_served.Information(2), "000007000303002d2d2d") << "off, whoever is logged in";
  // Byte 13 of this record is the user management switch; from here on the reply carries the real
  // name and the boolean turns to 01.
  Setting(60027, 13, 1);
  // Switching user management on logs the administrator in, from the business message
  // thread: the login below must come after it.
  Flush();
  SYS_CurrentUser_C::SetCurrentUserName("op1");
  EXPECT_EQ(m_served.Information(2), "00000701030300" + Hx(Bytes{std::byte{'o'}, std::byte{'p'}, std::byte{'1'}}));
  SYS_CurrentUser_C::SetCurrentUserName("ab");
  EXPECT_EQ(m_served.Information(2), "000007010302006162");
  SYS_CurrentUser_C::SetCurrentUserName("");
  EXPECT_EQ(m_served.Information(2), "00000701030000") << "on and nobody logged in: an empty name";
}

TEST_F(BalanceInformationService, WithNothingStoredTheAdjustmentRecordHasItsDefaults) {
  // Written out so that the last expectation, status 2 for off, rests on a known plan and not on
  // whatever the sandbox holds.
  Automatic(false);
  const auto info = Adjustment();
  EXPECT_EQ(info.levelStatus, 1) << "no levelling state counts as not level";
  EXPECT_EQ(Text(info.lastAdjustmentDateTime), "2020-01-01 00:00:00.00");
  EXPECT_EQ(info.lastAdjustmentStatus, 0);
  EXPECT_EQ(Text(info.lastServiceDateTime), "2020-01-01 00:00:00.00");
  EXPECT_EQ(Text(info.nextServiceDateTime), "2022-01-01 00:00:00.00");
  EXPECT_EQ(info.automaticAdjustmentStatus, 2);
}

TEST_F(BalanceInformationService, TheNewestAdjustmentGivesItsDateTimeAndOutcome) {
  // The clock lists day, month and year, then hour, minute, second and hundredths.
  const Utilities::SYS_Clock_ST christmasEve{{24, 12, 2024}, {10, 30, 5, 0}};
  StoreAdjustment(2, christmasEve, 0);
  std::string reply = m_served.Information(3);
  // One-byte fields carry the tag 09 and the two-byte year 0b: 18 is day 24, 0c month 12, and e807
  // is 0x07e8, 2024. The search looks inside the reply because other fields surround the date and
  // time.
  EXPECT_NE(reply.find("0000"
                       "0000091809"
                       "0c0be807"
                       "0000090a091e09050900"),
            std::string::npos)
      << reply;
  auto info = Decode<PlatformCore::BalanceLastAdjustmentInformation>(reply);
  EXPECT_EQ(Text(info.lastAdjustmentDateTime), "2024-12-24 10:30:05.00");
  EXPECT_EQ(info.lastAdjustmentStatus, 2) << "internal, passed";
  // Categories 1 and 2 give 2 for a result of zero and 1 for any other tried, negative included;
  // categories 3 and 0 give 0 even with a zero result.
  const struct {
    uint32_t category;
    int32_t result;
    uint16_t status;
  } rows[] = {{1, 0, 2}, {1, 3, 1}, {2, 1, 1}, {2, -1, 1}, {3, 0, 0}, {0, 0, 0}};
  // Goes up by one for each row, so each entry is later than the one before and its minute shows
  // which entry was read.
  uint8_t minute = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.category) + " " + std::to_string(row.result));
    const Utilities::SYS_Clock_ST clock{{25, 12, 2024}, {8, ++minute, 0, 7}};
    StoreAdjustment(row.category, clock, row.result);
    info = Adjustment();
    EXPECT_EQ(info.lastAdjustmentStatus, row.status);
    EXPECT_EQ(info.lastAdjustmentDateTime.time.minute, minute) << "the newest entry, whatever its kind";
    EXPECT_EQ(info.lastAdjustmentDateTime.time.extra, 7);
  }
}

TEST_F(BalanceInformationService, StoredServiceDatesReplaceTheDefaultDates) {
  const Utilities::SYS_Date_ST last{3, 2, 2025};
  // The date is stored as its four raw bytes, day, month and year, without a type text. With no
  // time of day in it, the reply shows midnight.
  ASSERT_EQ(Storage::WriteNVSystemData(11001, &last, 4, nullptr), 0);
  auto info = Adjustment();
  EXPECT_EQ(Text(info.lastServiceDateTime), "2025-02-03 00:00:00.00");
  // Still the default: the last and the next service date are stored apart, and writing one must
  // not move the other.
  EXPECT_EQ(Text(info.nextServiceDateTime), "2022-01-01 00:00:00.00");
  WriteServiceDate(SecondsOf(2026, 2, 3));
  info = Adjustment();
  EXPECT_EQ(Text(info.nextServiceDateTime), "2026-02-03 00:00:00.00");
}

// The status is 2 for off, 1 for on but idle and 0 while a triggered adjustment counts down. The
// steps share one trigger and one simulated clock, so their order matters.
TEST_F(BalanceInformationService, TheAutomaticAdjustmentIsOffIdleOrRunning) {
  Automatic(false);
  EXPECT_EQ(Adjustment().automaticAdjustmentStatus, 2);
  Automatic(true);
  EXPECT_EQ(Adjustment().automaticAdjustmentStatus, 1) << "no trigger made yet";
  SetNow(SecondsOf(2026, 12, 17, 8, 0));
  TriggerTest::Plan plan;
  plan.schedule = 1;
  plan.entries[0] = {1, 10, 0};
  WritePlan(plan);
  // Init comes after the clock and the plan are set, so the trigger is armed from them and waits
  // for the 10:00 entry.
  trigger()->Init();
  ASSERT_FALSE(trigger()->checkIsInTrigger());
  EXPECT_EQ(Adjustment().automaticAdjustmentStatus, 1) << "armed for 10:00";
  // The simulated clock starts at 08:00, so 119 minutes later it is 09:59: the countdown begins a
  // minute before the planned time.
  ASSERT_EQ(MinutesUntil(AdjustmentTriggerStatus_Countdown, 200), 119u);
  ASSERT_TRUE(trigger()->checkIsInTrigger());
  EXPECT_EQ(Adjustment().automaticAdjustmentStatus, 0) << "the countdown of a triggered adjustment runs";
  // The trigger is still counting down here, which shows that the planning switch is looked at
  // before the trigger's state.
  plan.planning = 0;
  WritePlan(plan);
  EXPECT_EQ(Adjustment().automaticAdjustmentStatus, 2) << "switched off, whatever the trigger does";
}

TEST_F(BalanceInformationService, ALevelBalanceReportsLevelStatusZero) {
  UTL_DataOwner_C::Instance()->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
  const uint8_t level[SYS_ELevelingMngr_C::kDataSize] = {0x03, 9, 8, 7, 6, 5, 4};
  PlatformCore::WP_WeightMngr_C::Instance()->SetLevelingData(level);
  SYS_ELevelingMngr_C::Instance()->Init();
  // The manager is fed a full set of readings before its status is asserted below.
  for (unsigned n = 0; n < SYS_ELevelingMngr_C::kReadings; ++n)
    SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(false);
  // The two scales run opposite ways: the manager's 1 for level becomes 0 in the record, whose 1
  // means not level.
  ASSERT_EQ(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), 1u);
  EXPECT_EQ(Adjustment().levelStatus, 0);
}

TEST_F(BalanceInformationService, TheServiceIsDueOnAndAfterItsDueDate) {
  // Has to come before the loop, whose first row stores a due date. The reply is a tagged two-byte
  // value: 0 for no date, 1 for due, 2 for not yet due.
  EXPECT_EQ(m_served.Information(6), "060000") << "no due date stored";
  // One minute before midnight: a date of the 18th is still not due, while the 17th counts as due
  // for the whole day.
  SetNow(SecondsOf(2026, 12, 17, 23, 59));
  const struct {
    int64_t due;
    const char* reply;
  } rows[] = {{SecondsOf(2026, 12, 18), "060200"},
              {SecondsOf(2027, 1, 1), "060200"},
              {SecondsOf(2026, 12, 17), "060100"},
              {SecondsOf(2025, 12, 18), "060100"}};
  for (const auto& row : rows) {
    WriteServiceDate(row.due);
    EXPECT_EQ(m_served.Information(6), row.reply) << row.due;
  }
}

// No weighing parameter carries the service interval: parameter 348 is the mask of the
// allowed weighing modes. The interval is not available and goes out as 0.
TEST_F(BalanceInformationService, TheServiceIntervalIsNotTheWeighingModeMask) {
  // Non-zero, so a service interval read from this parameter would show in the reply. The expected
  // bytes are a tag and four zero bytes.
  const uint16_t modes = 0xFFF4;
  TestSupport::PutSimple(348, 0, &modes, sizeof modes);
  Console console;
  EXPECT_EQ(m_served.Information(5), "0d00000000");
  EXPECT_TRUE(Has(LogTexts(console.Take(), "INFO"), "[RPC server] ServiceInterval: 0"));
}

// Puts a recorder in the place of the setting access, so a test sees which calls a clock request
// causes and what value is handed on, without a real clock being set.
class ClockSetting : public BalanceInformationService {
 protected:
  void SetUp() override {
    BalanceInformationService::SetUp();
    if (HasFatalFailure()) return;
    // Differs from the dates the tests send, so a handed-on clock can be told to come from the
    // request. The two formats below are not part of a request and must come from this value.
    m_access.current.clock = {{17, 12, 2026}, {10, 0, 0, 0}};
    m_access.current.dateFormat = static_cast<BalanceInterface::DateFormat_E>(3);
    m_access.current.timeFormat = static_cast<BalanceInterface::TimeFormat_E>(2);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&m_access);
  }
  // Encodes whatever it is given without checking it, which lets a test send dates such as 30
  // February that the service has to refuse.
  static std::string Request(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute, uint8_t second,
                             uint8_t hundredth) {
    PlatformCore::QidlDateTime value;
    value.date.day = day;
    value.date.month = month;
    value.date.year = year;
    value.time.hour = hour;
    value.time.minute = minute;
    value.time.second = second;
    value.time.extra = hundredth;
    return Encoded(value);
  }
  // The reply is a tagged boolean: "0701" for a clock that was set, "0700" for one that was
  // refused.
  std::string Set(const std::string& request) { return m_served.Information(4, FromHex(request)); }

  RecordingSettingAccess m_access;
};

TEST_F(ClockSetting, AValidDateAndTimeIsHandedOnWithTheLanguageSettingsAndAnActivityLogEntry) {
  Console console;
  EXPECT_EQ(Set(Request(2024, 12, 24, 10, 30, 5, 0)), "0701");
  const std::string log = console.Take();
  const auto recd = LogTexts(log, "RECD");
  const std::vector<std::string> expected{"[RPC server] SetDateTimeInType()",
                                          "QTV(Network) set date time: 2024-12-24 10:30:5"};
  // Looks for the two entries next to each other and in this order, with other entries allowed
  // around them. The second in the logged time is not padded, hence "10:30:5".
  EXPECT_NE(std::search(recd.begin(), recd.end(), expected.begin(), expected.end()), recd.end()) << log;
  // The read comes first because its date and time formats are handed on together with the new
  // clock; "11" says the change is to be recorded and done asynchronously.
  EXPECT_EQ(m_access.calls, (std::vector<std::string>{"GetSystemDateTime", "SetSystemDateTime 11"}));
  ASSERT_TRUE(m_access.handed);
  // Refers into the recorder and is no copy, so it has to be checked before the next request
  // overwrites the value.
  const auto& clock = m_access.handed->clock;
  EXPECT_EQ(BusinessTest::Text(clock), "2024-12-24 10:30:05");
  EXPECT_EQ(clock.time.hundredths, 0);
  EXPECT_EQ(m_access.handed->dateFormat, 3);
  EXPECT_EQ(m_access.handed->timeFormat, 2);
  m_access.calls.clear();
  // Also takes each time field to its upper limit, 23:59:59.99, which must still be accepted.
  EXPECT_EQ(Set(Request(2024, 2, 29, 23, 59, 59, 99)), "0701") << "a leap day";
  EXPECT_EQ(m_access.handed->clock.time.hundredths, 99);
}

TEST_F(ClockSetting, ADateOrTimeThatIsNoClockIsRefusedBeforeAnythingIsAsked) {
  // Each row breaks a single field and keeps the others valid, so a refusal can be put down to
  // that field.
  const struct {
    const char* what;
    std::string request;
  } rows[] = {
      {"30 February", Request(2024, 2, 30, 10, 0, 0, 0)},
      {"29 February of a common year", Request(2023, 2, 29, 10, 0, 0, 0)},
      {"31 April", Request(2024, 4, 31, 10, 0, 0, 0)},
      {"month 13", Request(2024, 13, 1, 10, 0, 0, 0)},
      {"month 0", Request(2024, 0, 1, 10, 0, 0, 0)},
      {"day 0", Request(2024, 1, 0, 10, 0, 0, 0)},
      {"24:00:00", Request(2024, 12, 24, 24, 0, 0, 0)},
      {"minute 60", Request(2024, 12, 24, 10, 60, 0, 0)},
      {"second 60", Request(2024, 12, 24, 10, 0, 60, 0)},
      {"hundredth 100", Request(2024, 12, 24, 10, 0, 0, 100)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Console console;
    EXPECT_EQ(Set(row.request), "0700");
    EXPECT_TRUE(Has(LogTexts(console.Take(), "WARN"), "QTV(Network) set date time refused: not a valid clock."));
  }
  // Checked after all the rows: not even the current setting was read, so the validity check comes
  // before the first use of the setting access.
  EXPECT_TRUE(m_access.calls.empty());
}

TEST_F(ClockSetting, ASettingAccessThatFailsAnswersFalse) {
  m_access.readable = false;
  Console console;
  EXPECT_EQ(Set(Request(2024, 12, 24, 10, 30, 5, 0)), "0700");
  EXPECT_TRUE(Has(LogTexts(console.Take(), "WARN"), "Get system date tiam fail."));
  // No set call follows a failed read, since the formats to hand on would be missing.
  EXPECT_EQ(m_access.calls, std::vector<std::string>{"GetSystemDateTime"});
  m_access.readable = true;
  // Now the read works and the set is refused, so the answer false must come from the result of
  // the set call.
  m_access.accepting = false;
  Console again;
  EXPECT_EQ(Set(Request(2024, 12, 24, 10, 30, 5, 0)), "0700");
  EXPECT_TRUE(Has(LogTexts(again.Take(), "WARN"), "Set system date tiam fail."));
}

TEST_F(ClockSetting, AClockCutShortIsDroppedWithoutReply) {
  const std::string whole = Request(2024, 12, 24, 10, 30, 5, 0);
  // Two hex digits are one byte, so just the value of the hundredths is missing. That differs from
  // an invalid clock, which is answered with "0700".
  EXPECT_EQ(Set(whole.substr(0, whole.size() - 2)), "out of bounds");
  EXPECT_EQ(Set(""), "out of bounds");
  EXPECT_TRUE(m_access.calls.empty());
}

// The balance also serves the callback interface, whose three procedures are sent one-way here: no
// reply comes back and the log entry is the visible effect.
TEST_F(BalanceInformationService, TheCallbackProceduresOnlyLog) {
  const auto intf = PlatformCore::balanceinformationprovidercallback::kIntfId;
  PlatformCore::BalanceUserInformation user;
  user.userName = "x";
  Console console;
  EXPECT_EQ(m_served.Call(intf, 0, FromHex(Encoded(user)), 1, data::DataI::kOneWay), "no reply");
  EXPECT_EQ(m_served.Call(intf, 1, FromHex(Encoded(PlatformCore::BalanceLastAdjustmentInformation{})), 2,
                          data::DataI::kOneWay),
            "no reply");
  EXPECT_EQ(m_served.Call(intf, 2, FromHex("060100"), 3, data::DataI::kOneWay), "no reply");
  // Compares the complete list, so a missing, extra or reordered server entry at this level fails;
  // entries without the server's mark are left out beforehand.
  EXPECT_EQ(ServerLines(console.Take(), "INFO"),
            (std::vector<std::string>{"[RPC server] BalanceUserChanged()",
                                      "[RPC server] BalanceLastAdjustmentStatusChanged()",
                                      "[RPC server] ServiceStatusChanged()"}));
}

}  // namespace
}  // namespace PcRpcTest
