// The profile, certificate and minimum-weight record commands through the command
// core on the real user-data store of a sandbox.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "CommandCoreFixture.h"
#include "StubApplication.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/usercommands/CHT_ProfileRecordCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using PlatformCore::WP_DataParameterMngr_C;
namespace Records = BalanceBusiness::CHT_ProfileRecords;

// Sends XM command lines through the command core and compares the reply with the bytes that reach
// the user-data store. SetParam writes raw bytes into parameter memory, which is how the fixture
// chooses the selectable readabilities. Stored flushes the write-behind before it reads, and
// TextAt takes the text out of a fixed-width field. Profile tests that depend on the existing
// records call ClearProfiles first, which leaves only profile 1 in use. The helper tests call the
// record functions directly and need no fixture.
template <typename T>
void SetParam(uint16_t ident, T value, uint32_t offset = 0) {
  void* place = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) << ident;
  std::memcpy(static_cast<uint8_t*>(place) + offset, &value, sizeof value);
}

// The length is bounded by the field, so a text without a terminator yields exactly room bytes and
// nothing behind the field is read.
std::string TextAt(const uint8_t* bytes, size_t room) {
  const auto* start = reinterpret_cast<const char*>(bytes);
  return std::string(start, strnlen(start, room));
}

// Stub factories are installed but no application is activated here; a test that needs one calls
// Run itself.
class ProfileRecords : public BusinessTest::CommandCoreFixture<0x009> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    if (HasFatalFailure()) return;
    McmdsTest::Stub().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(McmdsTest::InstallStubApplications());
    // The bits are those of AllowedBitOfFactor. Bit 2 stays clear, so index 2, factor 100, is
    // refused in the XM1084 and XM1110 tests.
    SetParam<uint16_t>(931, 0b11);  // readabilities 1 and 10
    SetParam<uint8_t>(933, 0);
    WP_DataParameterMngr_C::GetWPData().bytes[12] = 7;
  }
  void TearDown() override {
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    // The state manager is a singleton that outlives the test, so a mode set by one test would
    // otherwise reach the next.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OperatingMode_E{});
    CommandCoreFixture::TearDown();
  }
  std::string One(const std::string& line) {
    const Lines lines = Send(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  // An entry as the store keeps it, once the write-behind has run.
  template <size_t Size>
  static std::array<uint8_t, Size> Stored(uint16_t id, uint16_t index) {
    // The store is read directly, so pending writes must be finished first or the old bytes would
    // be compared.
    EXPECT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    std::array<uint8_t, Size> bytes{};
    EXPECT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(id, bytes.data(), index, 1), 1) << id << "/" << index;
    return bytes;
  }
  // Profile 1 is overwritten with known values instead of being deleted, and 2 and 3 become the
  // free records. An assertion that fails here ends only this helper, not the test that called it.
  void ClearProfiles() {
    ASSERT_EQ(One("XM1072 2"), "XM1072 A");
    ASSERT_EQ(One("XM1072 3"), "XM1072 A");
    ASSERT_EQ(One("XM1071 1 \"Alpha\" 1 0 7 1 2 3 1 5"), "XM1071 A");
  }
};

TEST(ProfileRecordHelpers, ParseRecordsHaveTheLayoutOfTheirTypeStrings) { EXPECT_TRUE(Records::LayoutsAgree()); }

// The room includes the terminator: "abc" fits into 4 and "abcd" does not. A cut never leaves part
// of a character: "ab" plus a two-byte character has only three bytes available in a room of 4, so
// the whole character goes and "ab" remains. Text made only of continuation bytes is cut back to
// nothing.
TEST(ProfileRecordHelpers, TextsAreCutAtACharacterBoundaryAndAlwaysEnded) {
  struct Row {
    const char* text;
    size_t room;
    bool fits;
    const char* stored;
  } rows[] = {
      {"abc", 4, true, "abc"},
      {"abcd", 4, false, "abc"},
      {"", 1, true, ""},
      {"a\xC3\xA9", 4, true, "a\xC3\xA9"},
      {"ab\xC3\xA9", 4, false, "ab"},
      {"\xE2\x82\xAC\xE2\x82\xAC", 6, false, "\xE2\x82\xAC"},
      {"\x80\x80\x80\x80", 3, false, ""},
  };
  for (const auto& row : rows) {
    std::array<uint8_t, 8> field;
    // The filler makes a missing terminator or a byte written behind the field visible. The
    // largest room is 6, so the byte at index room is still inside the array.
    field.fill(0xEE);
    EXPECT_EQ(Records::CopyText(field.data(), row.room, row.text), row.fits) << row.text;
    EXPECT_EQ(TextAt(field.data(), row.room), row.stored) << row.text;
    EXPECT_EQ(field[row.room - 1], 0) << row.text;
    EXPECT_EQ(field[row.room], 0xEE) << row.text << ": written past the field";
  }
  // One character each of one, two and three bytes: six bytes, three characters.
  EXPECT_EQ(Records::Utf8Length("a\xC3\xA9\xE2\x82\xAC"), 3u);
}

TEST(ProfileRecordHelpers, ReadabilityIndexesAndFactors) {
  // The order is not ascending: the powers of ten come first, then the steps of 2 and 5, so index
  // 4 is factor 2 and index 1 is factor 10.
  const uint16_t factors[] = {1, 10, 100, 1000, 2, 5, 20, 50, 200, 500};
  const int bits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (uint16_t i = 0; i < 10; ++i) {
    EXPECT_EQ(Records::FactorOfIndex(i), factors[i]);
    EXPECT_EQ(Records::IndexOfFactor(factors[i]), i);
    EXPECT_EQ(Records::AllowedBitOfFactor(factors[i]), bits[i]);
  }
  // The fallbacks differ. An index past the end gives factor 1, an unknown factor gives index 1,
  // which stands for factor 10, and the bit lookup gives -1, which must be tested before it is
  // used as a shift.
  EXPECT_EQ(Records::FactorOfIndex(10), 1);
  EXPECT_EQ(Records::IndexOfFactor(3), 1);
  EXPECT_EQ(Records::AllowedBitOfFactor(3), -1);
}

TEST_F(ProfileRecords, ProfilesAreListedWrittenAndNewOnesTakeTheFreeRecord) {
  ClearProfiles();
  EXPECT_EQ(Send("XM1071"), Lines{"XM1071 A 1 \"Alpha\" 1 0 7 1 2 3 1 5"});
  EXPECT_EQ(One("XM1071 2"), "XM1071 A");  // not in use
  // Number 0 asks for a new profile, which goes into the first free record, here 2.
  EXPECT_EQ(One("XM1071 0 \"Beta\" 2 0 9 0 0 0 0 1"), "XM1071 A");
  // The 2 sent after the name is listed as 0, while the 1 of the other profiles comes back
  // unchanged.
  EXPECT_EQ(Send("XM1071"), (Lines{"XM1071 B 1 \"Alpha\" 1 0 7 1 2 3 1 5", "XM1071 A 2 \"Beta\" 0 0 9 0 0 0 0 1"}));
  // Written at the chosen record's own index.
  const auto stored = Stored<288>(60032, 1);
  EXPECT_EQ(stored[0], 1);
  EXPECT_EQ(stored[1], 1);
  // The name field of 89 bytes has room for 22 characters of four bytes each and the terminator.
  EXPECT_EQ(TextAt(stored.data() + 28, 89), "Beta");
  EXPECT_EQ(One("XM1071 0 \"Gamma\" 1 0 0 6 5 4 1 5"), "XM1071 A");
  EXPECT_EQ(One("XM1071 3"), "XM1071 A 3 \"Gamma\" 1 0 0 6 5 4 1 5");
  // All three records are in use now. Only creating fails; naming an existing number, as in the
  // next command, still overwrites that record.
  EXPECT_EQ(One("XM1071 0 \"Delta\" 1 0 0 0 0 0 0 1"), "XM1071 E 0 \"reach limit,can't create new entry anymore.\"");
  EXPECT_EQ(One("XM1071 2 \"Two\" 1 0 0 0 0 0 0 1"), "XM1071 A");
  EXPECT_EQ(One("XM1071 2"), "XM1071 A 2 \"Two\" 1 0 0 0 0 0 0 1");
  EXPECT_EQ(One("XM1072 2"), "XM1072 A");
  EXPECT_EQ(Send("XM1071").size(), 2u);
  // Deleting needs a number from 1 to 3; a missing one and 4 are both refused.
  EXPECT_EQ(One("XM1072"), "XM1072 L");
  EXPECT_EQ(One("XM1072 4"), "XM1072 L");
}

TEST_F(ProfileRecords, ProfileNamesAndParametersAreChecked) {
  ClearProfiles();
  // One character more than the limit of 22.
  const std::string name23(23, 'n');
  const std::string log = BusinessTest::Captured([&] {
    EXPECT_EQ(One("XM1071 1 \"" + name23 + "\" 1 0 0 0 0 0 0 1"),
              "XM1071 E 2 \"Invalid parameter value: name of tolerance profile is too long.\"");
  });
  EXPECT_NE(log.find("max is 22 characters, but current size is 23 characters."), std::string::npos) << log;
  std::string wide;
  for (int i = 0; i < 22; ++i) wide += "\xC3\xA9";  // 22 characters in 44 bytes
  // The limit counts characters, not bytes, so 44 bytes are accepted and come back whole.
  EXPECT_EQ(One("XM1071 1 \"" + wide + "\" 1 0 0 0 0 0 0 1"), "XM1071 A");
  EXPECT_EQ(One("XM1071 1"), "XM1071 A 1 \"" + wide + "\" 1 0 0 0 0 0 0 1");
  // Too few parameters, a profile number past 3, a value out of range and a name without quotes
  // all end in the same reply.
  for (const char* line : {"XM1071 1 \"x\"", "XM1071 4 \"x\" 1 0 0 0 0 0 0 1", "XM1071 1 \"x\" 1 0 0 7 0 0 0 1",
                           "XM1071 1 x 1 0 0 0 0 0 0 1"}) {
    EXPECT_EQ(One(line), "XM1071 E 1 \"Invalid number or range of parameters.\"") << line;
  }
}

TEST_F(ProfileRecords, CertificatesAtTheirOwnIndex) {
  EXPECT_EQ(One("XM1073"), "XM1073 A");
  const std::string body = " 2 \"Cal\" \"Desc\" 2025-01-02 2026-03-04 1.5 2.5 1 2 3 4 1 5";
  EXPECT_EQ(One("XM1073 5" + body), "XM1073 A");
  const std::string line = One("XM1073 5");
  // Only the start and the end of the line are compared, which leaves out how the two weights
  // between them are printed. The end is six one-digit numbers with a blank before each, 12
  // characters.
  EXPECT_EQ(line.rfind("XM1073 A 5 2 \"Cal\" \"Desc\" 2025-01-02 2026-03-04 ", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 12), " 1 2 3 4 1 5") << line;
  const auto stored = Stored<296>(60033, 5);
  // Certificate 5 lies at index 5, whereas profile 2 lies at index 1: certificates and minimum
  // weights are stored at their own number, profiles at one less.
  EXPECT_EQ(stored[0], 5);
  EXPECT_EQ(stored[4], 2);
  // The date 2025-01-02 is kept as day, month and then a two-byte year with the low byte first.
  EXPECT_EQ(stored[266], 2);
  EXPECT_EQ(stored[267], 1);
  EXPECT_EQ(stored[268] | (stored[269] << 8), 2025);
  // New certificates fill 1 to 4; then there is no room.
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(One("XM1073 0" + body), "XM1073 A") << n;
  EXPECT_EQ(Send("XM1073").size(), 5u);
  // The list goes by number, not by time of writing, so 5 comes last although it was created
  // first.
  EXPECT_EQ(Send("XM1073").back().rfind("XM1073 A 5 ", 0), 0u);
  EXPECT_EQ(One("XM1073 0" + body), "XM1073 E 0 \"reach limit,can't create new entry anymore.\"");
  EXPECT_EQ(Stored<296>(60033, 3)[0], 3);
  EXPECT_EQ(One("XM1074 5"), "XM1074 A");
  // The query of a deleted certificate succeeds with an empty answer.
  EXPECT_EQ(One("XM1073 5"), "XM1073 A");
  EXPECT_EQ(One("XM1074"), "XM1074 L");
  EXPECT_EQ(One("XM1074 6"), "XM1074 L");
}

TEST_F(ProfileRecords, CertificateTextsAndDatesAreChecked) {
  // The part the rows share, starting with the next calibration date, so that a row spells out
  // only what it varies.
  const std::string tail = " 2026-03-04 1.5 2.5 1 2 3 4 1 5";
  struct Row {
    std::string line;
    std::string reply;
  } rows[] = {
      {"XM1073 1 1 \"C\" \"D\" 2025-13-02" + tail, "XM1073 E 2 \"Invalid parameter value: calibration Date\""},
      {"XM1073 1 1 \"C\" \"D\" 1999-01-02" + tail, "XM1073 E 2 \"Invalid parameter value: calibration Date\""},
      {"XM1073 1 1 \"C\" \"D\" 2025" + tail, "XM1073 E 2 \"Invalid parameter value: calibration Date\""},
      {"XM1073 1 1 \"C\" \"D\" 2025-01-02 2038-01-01 1.5 2.5 1 2 3 4 1 5",
       "XM1073 E 2 \"Invalid parameter value: next calibration Date\""},
      {"XM1073 1 1 \"" + std::string(129, 'c') + "\" \"D\" 2025-01-02" + tail,
       "XM1073 E 2 \"Invalid parameter value: cert is too long.\""},
      {"XM1073 1 1 \"C\" \"" + std::string(129, 'd') + "\" 2025-01-02" + tail,
       "XM1073 E 2 \"Invalid parameter value: description is too long.\""},
      {"XM1073 1 4 \"C\" \"D\" 2025-01-02" + tail, "XM1073 E 1 \"Invalid number or range of parameters.\""},
      {"XM1073 1 1 \"C\" \"D\" 2025-01-02" + tail, "XM1073 A"},
      {"XM1073 2 1 \"" + std::string(128, 'c') + "\" \"D\" 2025-01-02" + tail, "XM1073 A"},
  };
  // The rows pair each limit with its other side: 129 characters are too long and 128 are
  // accepted. The two accepted rows write certificates 1 and 2, and the check below reads the
  // second.
  for (const auto& row : rows) EXPECT_EQ(One(row.line), row.reply) << row.line;
  EXPECT_EQ(TextAt(Stored<296>(60033, 2).data() + 8, 129), std::string(128, 'c'));
}

TEST_F(ProfileRecords, MinimumWeightsAtTheirOwnIndex) {
  EXPECT_EQ(One("XM1075"), "XM1075 A");
  // The record number is the second argument here: this writes record 3, and the leading 2 ends up
  // in byte 131.
  EXPECT_EQ(One("XM1075 2 3 1 \"Min\" 50 5 2 1 1 0.5 0"), "XM1075 A");
  const std::string line = One("XM1075 3");
  EXPECT_EQ(line.rfind("XM1075 A 2 3 1 \"Min\" ", 0), 0u) << line;
  const auto stored = Stored<196>(60034, 3);
  EXPECT_EQ(stored[0], 3);
  EXPECT_EQ(stored[131], 2);
  EXPECT_EQ(TextAt(stored.data() + 2, 129), "Min");
  EXPECT_EQ(One("XM1075 0 0 0 \"First\" 1 1 1 1 0 1 0"), "XM1075 A");
  EXPECT_EQ(Stored<196>(60034, 1)[0], 1);
  EXPECT_EQ(One("XM1075 0 0 0 \"Second\" 1 1 1 1 0 1 0"), "XM1075 A");
  // Records 1 and 2 went to the first two new entries and 3 was taken before, so none is free.
  // Unlike XM1071 and XM1073, this command reports that with a plain I.
  EXPECT_EQ(One("XM1075 0 0 0 \"Third\" 1 1 1 1 0 1 0"), "XM1075 I");
  EXPECT_EQ(Send("XM1075").size(), 3u);
  EXPECT_EQ(One("XM1075 1 4 1 \"x\" 1 1 1 1 0 1 0"), "XM1075 L");
  EXPECT_EQ(One("XM1076 3 0"), "XM1076 A");
  EXPECT_EQ(One("XM1075 3"), "XM1075 A");
  // Number 0 is answered with I, a missing number with L.
  EXPECT_EQ(One("XM1076 0 0"), "XM1076 I");
  EXPECT_EQ(One("XM1076"), "XM1076 L");
}

TEST_F(ProfileRecords, ServiceProfileOnlyOutsideAUserApplication) {
  // The expected answer has two blanks after the A. These are the values before anything has been
  // written.
  EXPECT_EQ(One("XM1084"), "XM1084 A  0 2 2 0 0");
  EXPECT_EQ(One("XM1084 1 2 3 1 1"), "XM1084 A");
  EXPECT_EQ(One("XM1084"), "XM1084 A  1 2 3 1 1");
  EXPECT_EQ(One("XM1084 1 2 3 1 2"), "XM1084 L");  // 100 is not allowed
  EXPECT_EQ(One("XM1084 1 2 5 1 1"), "XM1084 L");
  // With a weighing application running, reading is refused as well as writing.
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  EXPECT_EQ(One("XM1084"), "XM1084 I");
  EXPECT_EQ(One("XM1084 0 0 0 0 0"), "XM1084 I");
  // The service mode lifts the refusal while the weighing application is still current, and the
  // answer shows that the refused write changed nothing.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  EXPECT_EQ(One("XM1084"), "XM1084 A  1 2 3 1 1");
  // Back to user mode first, so that the next success can only come from the type of the
  // application.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_SERVICE_TOOL_USER_MODE));
  EXPECT_EQ(One("XM1084 0 0 0 0 0"), "XM1084 A");
  const auto stored = Stored<288>(60036, 0);
  EXPECT_EQ(stored[1], 1);
  // Index 0 was sent and factor 1 is stored, in two bytes with the low one first.
  EXPECT_EQ(stored[122] | (stored[123] << 8), 1);
}

TEST_F(ProfileRecords, ProfileSettingsWithReadability) {
  ClearProfiles();
  EXPECT_EQ(One("XM1110 1 \"General\" 0 0 0 0 0 0"), "XM1110 L");  // profile 1 stays in use
  // Number 0 does not create a profile here, unlike with XM1071.
  EXPECT_EQ(One("XM1110 0 \"X\" 1 0 0 0 0 0"), "XM1110 L");
  EXPECT_EQ(One("XM1110 2 \"\" 1 0 0 0 0 0"), "XM1110 L");
  EXPECT_EQ(One("XM1110 2 \"Two\" 1 1 2 3 1 2"), "XM1110 L");  // 100 not selectable
  EXPECT_EQ(One("XM1110 0"), "XM1110 L");
  EXPECT_EQ(One("XM1110 2 \"Two\" 1 1 2 3 1 1"), "XM1110 A");
  EXPECT_EQ(One("XM1110 2"), "XM1110 A 2 \"Two\" 1 1 2 3 1 1");
  const Lines all = Send("XM1110");
  // Profile 3 is listed although it is not in use; XM1071 lists only those in use.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], "XM1110 B 1 \"Alpha\" 1 1 2 3 1 5");  // factor 5 is index 5
  EXPECT_EQ(all[2].rfind("XM1110 A 3 ", 0), 0u);
  CFG_ModuleProfileSettings_ST copy{};
  // Index 1 is profile 2 here as well. This reader is expected to return 0, while the one used by
  // Stored is expected to return 1.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(11110, &copy, 1, 1, sizeof copy), 0);
  EXPECT_STREQ(copy.name, "Two");
  EXPECT_EQ(copy.inUse, 1);
  EXPECT_EQ(copy.valueRelease, 3);
  EXPECT_EQ(copy.autoZero, 1);
  // The command carries the index 1, but both the copy and the profile record hold the factor, 10.
  EXPECT_EQ(copy.readability, 10);
  const auto stored = Stored<288>(60032, 1);
  EXPECT_EQ(stored[122] | (stored[123] << 8), 10);
  EXPECT_EQ(stored[121], 3);
}

TEST_F(ProfileRecords, ProfileTagDatesAndSmallestNetWeight) {
  // Years before 1970 and from 2038 on are refused for either date, while 1970-01-01 itself is
  // accepted further down. The weight 0.001e1 equals 0.01 but is still refused, so its precision
  // is judged by the digits as written and not by the value.
  struct Row {
    std::string line;
    std::string reply;
  } rows[] = {
      {"XM1111 1 \"Tag\" 2038-01-01 2039-01-01 0 7", "XM1111 E 2 \"Invalid parameter, year not in range.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2039-01-01 0 7", "XM1111 E 2 \"Invalid parameter, year not in range.\""},
      {"XM1111 1 \"Tag\" 1969-12-31 2026-01-01 0 7", "XM1111 E 2 \"Invalid parameter, year not in range.\""},
      {"XM1111 4 \"Tag\" 2025-01-01 2026-01-01 0 7", "XM1111 E 0 \"ID is not known.\""},
      {"XM1111 0 \"Tag\" 2025-01-01 2026-01-01 0 7", "XM1111 E 0 \"ID is not known.\""},
      {"XM1111 1 \"Tag\"", "XM1111 E 1 \"Invalid number of parameter.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2026-01-01 0 8", "XM1111 E 2 \"Invalid parameter value.\""},
      {"XM1111 1 \"  \" 2025-01-01 2026-01-01 0 7", "XM1111 E 2 \"Invalid parameter value.\""},
      {"XM1111 1 \"Tag\" 2025-01 2026-01-01 0 7", "XM1111 E 2 \"Invalid parameter value.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2026-01-01 0.001 7",
       "XM1111 E 2 \"Invalid 'SNW' parameter value specified. Invalid value Maximum precision: 0.01.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2026-01-01 abc 7", "XM1111 E 2 \"Invalid paramter, SNW must be float.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2026-01-01 500 7", "XM1111 E 2 \"Invalid parameter, SNW not in range.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2026-01-01 0.001e1 7",
       "XM1111 E 2 \"Invalid 'SNW' parameter value specified. Invalid value Maximum precision: 0.01.\""},
      {"XM1111 1 \"Tag\" 2025-01-01 2026-01-01 -1 7", "XM1111 E 2 \"Invalid parameter, SNW not in range.\""},
  };
  for (const auto& row : rows) EXPECT_EQ(One(row.line), row.reply) << row.line;
  // Blanks around the tag are removed before it is stored.
  EXPECT_EQ(One("XM1111 2 \"  Tag two \" 2025-03-04 2026-05-06 1.5 7"), "XM1111 A");
  EXPECT_EQ(One("XM1111 2"), "XM1111 A 2 \"Tag two\" 2025-03-04 2026-05-06 1.5 7");
  // An empty tag is accepted, although one made only of blanks is refused above. The weight 0
  // comes back as 0.0.
  EXPECT_EQ(One("XM1111 3 \"\" 1970-01-01 1970-01-01 0 7"), "XM1111 A");
  EXPECT_EQ(One("XM1111 3"), "XM1111 A 3 \"\" 1970-01-01 1970-01-01 0.0 7");
  EXPECT_EQ(Send("XM1111").size(), 3u);
  std::array<uint8_t, 6> flags{};
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(40063, flags));
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[3], 1);
  EXPECT_EQ(flags[4], 1);
  EXPECT_EQ(flags[5], 0);
  CFG_ModuleProfileTag_ST copy{};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(11111, &copy, 1, 1, sizeof copy), 0);
  EXPECT_EQ(TextAt(copy.tag, sizeof copy.tag), "Tag two");
  EXPECT_EQ(copy.smallestWeightSet, 1);
  // The copy keeps the weight as text, with a separate flag that it is set.
  EXPECT_EQ(TextAt(copy.smallestWeight, 20), "1.5");
  const auto stored = Stored<288>(60032, 1);
  EXPECT_EQ(stored[287], 1);
  // The first date, 2025-03-04, again has its day before its month.
  EXPECT_EQ(stored[254], 4);
  EXPECT_EQ(stored[255], 3);
  EXPECT_EQ(stored[24], 7);
  // Profile 3 was given the weight 0, which counts as not set; for profile 2 with 1.5 the same
  // last byte of the record is 1.
  EXPECT_EQ(Stored<288>(60032, 2)[287], 0);
}

}  // namespace
