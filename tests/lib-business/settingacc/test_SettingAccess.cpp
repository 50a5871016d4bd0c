// The setting access's own logic: text buffers, the selectable units and applications,
// the publishing decisions, the continuous-mode switch, the service counter and the
// Bluetooth pairing retry.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RecordingObserver.h"
#include "SandboxRoot.h"
#include "SettingAccessFixture.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace SettingAccessTest {
namespace {
using namespace BalanceBusiness;
using BalanceInterface::IMP_SettingAccess_C;
using BalanceInterface::WeightUnits_ST;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

class SettingAccess : public SettingAccessFixture {};

// An untouched run of x is how the tests tell that a refused read wrote nothing, not even a
// leading NUL.
std::string Filled(size_t size) { return std::string(size, 'x'); }

TEST_F(SettingAccess, TextBuffersTakeOnlyWhatFitsAndAreOtherwiseLeftAlone) {
  // 24 characters is the longest id accepted. The 25-character and null ids that follow are
  // refused and must leave this one stored, because the table below reads it back.
  const std::string id24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
  ASSERT_TRUE(m_access.SetBalanceId(id24.c_str()));
  EXPECT_FALSE(m_access.SetBalanceId((id24 + "Y").c_str()));
  EXPECT_FALSE(m_access.SetBalanceId(nullptr));
  char serial[] = "123456789012";
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);

  struct Row {
    const char* what;
    size_t size;
    bool given;
    const char* text;  // what the buffer holds afterwards when given
    std::function<bool(char*, size_t)> call;
  };
  auto& s = m_access;
  // A text needs its length plus a NUL, so the 24-character id is refused 24 bytes and fits in 25.
  // The software version is measured by its field instead: "1.2.1" would fit in 6 bytes, yet 19
  // are refused and 20 accepted.
  const Row rows[] = {
      {"sw version in 19 bytes", 19, false, "", [&](char* b, size_t n) { return s.GetSwVersion(b, n); }},
      {"sw version in 20 bytes", 20, true, "1.2.1", [&](char* b, size_t n) { return s.GetSwVersion(b, n); }},
      {"sw index in 19 bytes", 19, false, "", [&](char* b, size_t n) { return s.GetSwIndexNum(b, n); }},
      {"balance id in 24 bytes", 24, false, "", [&](char* b, size_t n) { return s.GetBalanceId(b, n); }},
      {"balance id in 25 bytes", 25, true, "ABCDEFGHIJKLMNOPQRSTUVWX",
       [&](char* b, size_t n) { return s.GetBalanceId(b, n); }},
      {"serial number in 12 bytes", 12, false, "", [&](char* b, size_t n) { return s.GetSerialNumber(b, n); }},
      {"serial number in 13 bytes", 13, true, "123456789012",
       [&](char* b, size_t n) { return s.GetSerialNumber(b, n); }},
      {"serial number, field-sized", IMP_SettingAccess_C::kSerialNumberSize, true, "123456789012",
       [&](char* b, size_t) { return s.GetSerialNumber(b); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The buffer starts without a NUL inside its size, so a getter that forgot to terminate its
    // text would fail the string comparison with trailing x characters.
    std::string buffer = Filled(row.size);
    EXPECT_EQ(row.call(buffer.data(), row.size), row.given);
    if (row.given)
      EXPECT_STREQ(buffer.c_str(), row.text);
    else
      EXPECT_EQ(buffer, Filled(row.size));
    EXPECT_FALSE(row.call(nullptr, row.size));
  }
}

// The identity texts at their longest: one byte short of the field is refused and the
// buffer left alone; the field size, given or taken by the unsized form, holds them.
// (The cell type's parameter is not among the module's parameters: it never reads.)
TEST_F(SettingAccess, IdentityTextsAtTheirLongestFitTheirFieldsExactly) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  // Stores exactly the text's bytes and then marks the ident valid. The second step matters: the
  // preset tare range further down reads as zeros until 902 is marked.
  const auto param = [](uint16_t ident, const std::string& text) {
    TestSupport::PutSimple(ident, 0, text.c_str(), static_cast<uint32_t>(text.size()));  // a full field: no NUL
    Parameters::SetParameterValid(ident, true);
  };
  // Each length is one less than its field, which leaves room for just the NUL. A getter that took
  // the missing NUL in the stored bytes for granted would run on past the text.
  const std::string type(18, 'T'), tdnr(25, 'N'), cellId(21, 'I'), loadCell(21, 'L');
  ASSERT_EQ(Storage::WriteNVSystemData(301, type.c_str(), 0, "s18"), 0);
  ASSERT_EQ(Storage::WriteNVSystemData(303, tdnr.c_str(), 0, "s25"), 0);
  param(361, cellId);
  param(50499, loadCell);
  // The version is one byte shown as its decimal digits with dots between them, so 255 gives
  // "2.5.5". Three digits are the most a byte can have, which makes these 5 characters the longest
  // text; it is refused 5 bytes.
  const uint8_t leveling = 255;
  TestSupport::PutSimple(50500, 0, &leveling, 1);
  Parameters::SetParameterValid(50500, true);

  using Sized = bool (IMP_SettingAccess_C::*)(char*, size_t);
  using Unsized = bool (IMP_SettingAccess_C::*)(char*);
  // The getters are overloaded, so their bare address is ambiguous. The types of these two members
  // pick the sized and the unsized form for each row.
  struct Row {
    const char* what;
    size_t field;
    std::string text;
    Sized sized;
    Unsized unsized;
  };
  const Row rows[] = {
      {"balance type", IMP_SettingAccess_C::kBalanceTypeSize, type, &IMP_SettingAccess_C::GetBalanceType,
       &IMP_SettingAccess_C::GetBalanceType},
      {"cell id", IMP_SettingAccess_C::kCellIdSize, cellId, &IMP_SettingAccess_C::GetCellId,
       &IMP_SettingAccess_C::GetCellId},
      {"load-cell version", IMP_SettingAccess_C::kLoadCellVersionSize, loadCell,
       &IMP_SettingAccess_C::GetLoadCellVersion, &IMP_SettingAccess_C::GetLoadCellVersion},
      {"levelling version", IMP_SettingAccess_C::kLevelingVersionSize, "2.5.5",
       &IMP_SettingAccess_C::GetLevelingVersion, &IMP_SettingAccess_C::GetLevelingVersion},
      {"TDNR", IMP_SettingAccess_C::kTDNRSize, tdnr, &IMP_SettingAccess_C::GetTDNR, &IMP_SettingAccess_C::GetTDNR},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The text's own length as buffer size leaves no place for the NUL, the narrowest case that
    // must be refused.
    const size_t shortBy1 = row.text.size();
    std::string small = Filled(shortBy1);
    EXPECT_FALSE((m_access.*row.sized)(small.data(), shortBy1));
    EXPECT_EQ(small, Filled(shortBy1));
    std::string sized = Filled(row.field);
    ASSERT_TRUE((m_access.*row.sized)(sized.data(), row.field));
    EXPECT_STREQ(sized.c_str(), row.text.c_str());
    // Exactly the field on the heap: a read or write past it is caught.
    auto field = std::make_unique<char[]>(row.field);
    ASSERT_TRUE((m_access.*row.unsized)(field.get()));
    EXPECT_STREQ(field.get(), row.text.c_str());
    EXPECT_FALSE((m_access.*row.unsized)(nullptr));
  }
}

// A screen opens on an item that still holds its default as on any other: the read
// gives 1 and the defaults, the first time as every time after.
TEST_F(SettingAccess, AnItemOnItsDefaultReadsLikeAStoredOne) {
  constexpr uint16_t kId = 60230;
  const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(kId);
  std::vector<uint8_t> stored(size);
  // Precondition: a read that succeeds here would mean the item is already stored, and the
  // comparison below would no longer be about defaults.
  ASSERT_NE(Storage::ReadNVSystemData(kId, stored.data(), size, nullptr), 0) << "stored already";
  auto defaults = std::make_unique<BALTypes>();
  std::memset(defaults->bytes, 0, sizeof defaults->bytes);
  (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(kId, defaults.get());
  // The second round catches a first read that changes what later reads return, for example by
  // storing the item on the way.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto record = std::make_unique<BALTypes>();
    // The 0xEE fill differs from the zeroed buffer the defaults were loaded into, so a call that
    // returned 1 without filling the record would not pass as a default. Only the item's own size
    // is compared, not the rest of the union.
    std::memset(record->bytes, 0xEE, sizeof record->bytes);
    EXPECT_EQ(m_access.GetUserSettingData(kId, *record), 1);
    EXPECT_EQ(std::memcmp(record->bytes, defaults->bytes, size), 0);
  }
}

TEST_F(SettingAccess, SelectableUnitsAreBusinessUnitsAfterTheNoneEntry) {
  TestSupport::Balance balance;
  // Bit n of a mask stands for unit n: bits 0, 1 and 5 give the units 0, 1 and 5 at the end of the
  // first list. The host mask has only bit 1, yet gram is expected in the second list as well,
  // being the definition unit.
  balance.displayMask = (1u << 0) | (1u << 1) | (1u << 5);  // g, kg, ct
  balance.hostMask = 1u << 1;                               // the platform adds the definition unit
  TestSupport::LoadBalance(balance);
  const int16_t definitionUnit = 25;  // the record names the definition unit, gram here
  const int16_t kilogram = 1;
  TestSupport::PutSimple(320, 4, &definitionUnit, 2);
  TestSupport::PutSimple(321, 4, &kilogram, 2);

  // Both lists open with the empty entry 25. The next entry matches the unit put in the record,
  // 320 for selection 2 and 321 for selection 3, with 25 in 320 shown as gram. The units of the
  // mask follow, and repeats are kept: gram stands twice in the first list, kilogram twice in the
  // second.
  const std::vector<WeightUnits_ST> first = {{25, ""}, {0, "g"}, {0, "g"}, {1, "kg"}, {5, "ct"}};
  const std::vector<WeightUnits_ST> second = {{25, ""}, {1, "kg"}, {0, "g"}, {1, "kg"}};
  const struct {
    Utilities::WP_UNIT_tUnitSelection selection;
    const std::vector<WeightUnits_ST>* expected;
  } rows[] = {{0, nullptr}, {1, nullptr}, {2, &first}, {3, &second}, {4, nullptr}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.selection);
    // The stale entry must be gone afterwards, also for selections 0, 1 and 4, which return true
    // with an empty list.
    std::vector<WeightUnits_ST> units = {{7, "stale"}};
    EXPECT_TRUE(m_access.GetSelectableWeightUnits(units, row.selection));
    const std::vector<WeightUnits_ST> none;
    // Both branches are const lvalues of the same type, so this binds to one of them without a
    // copy; the empty vector has to be declared first to outlive the reference.
    const auto& expected = row.expected != nullptr ? *row.expected : none;
    std::string seen;
    for (const auto& u : units) seen += std::to_string(u.unit) + ":" + u.text + " ";
    ASSERT_EQ(units.size(), expected.size()) << seen;
    for (size_t i = 0; i < units.size(); ++i) {
      EXPECT_EQ(units[i].unit, expected[i].unit) << i;
      EXPECT_EQ(units[i].text, expected[i].text) << i;
    }
  }
}

TEST_F(SettingAccess, SelectableApplicationsFollowTheSettingsOrder) {
  // A bit without a selectable application is skipped: bit 2 alone gives an empty list, and bit 16
  // adds nothing in the last row. In the application numbers used by the publishing tests, the
  // full list runs 0, 1, 11, 4, 3, 19, 26, 7, 9, so the order is a fixed one and not that of the
  // bits.
  const struct {
    uint32_t mask;
    std::vector<APP_ApplicationType_E> expected;
  } rows[] = {
      {1u << 2, {}},
      {0xFFFFFFFFu,
       {APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING, APP_TYPE_CHECK_WEIGHING, APP_TYPE_DYNAMIC_WEIGHING,
        APP_TYPE_FORMULATION, APP_TYPE_TOTALING, APP_TYPE_BACK_WEIGHING, APP_TYPE_DENSITY,
        APP_TYPE_DIFFERENTIAL_WEIGHING}},
      {(1u << 26) | (1u << 1) | (1u << 16), {APP_TYPE_PIECE_COUNTING, APP_TYPE_BACK_WEIGHING}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mask);
    XP0322 selectable{row.mask, 0};
    ASSERT_EQ(Storage::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
    std::vector<APP_ApplicationType_E> list = {APP_TYPE_NONE};
    EXPECT_TRUE(m_access.GetSelectableApplications(list));
    EXPECT_EQ(list, row.expected);
  }
}

TEST(SettingAccessWithoutStorage, AnUnreadableApplicationMaskGivesBasicWeighingAlone) {
  TestSupport::SandboxRoot root;  // the storage is not started: nothing can be read
  std::vector<APP_ApplicationType_E> list = {APP_TYPE_DENSITY};
  // The call reports the failure and still replaces the list, so a caller that ignores the result
  // has one usable application and not the old contents.
  EXPECT_FALSE(IMP_SettingAccess_C::Instance()->GetSelectableApplications(list));
  EXPECT_EQ(list, std::vector<APP_ApplicationType_E>{APP_TYPE_WEIGHING});
  // The attempt made the storage's managers on this root, which goes now.
  BusinessTest::ReleaseStorage();
}

// The publishing switches of the store, each turned on alone.
enum class Switch { None, Printer, Txt, Csv, Xml, Pdf, Host, Drop, Qtv };

class Publishing : public SettingAccessFixture {
 protected:
  // Writes all the records and the running application on every call, also the switches that are
  // off, so that a row inherits nothing from the row before. At most one switch of the two records
  // is on at a time.
  void Set(Switch which, int application, int32_t trovanelleInterface, bool trovanelleOn, uint8_t noPcPublishing) {
    // The stand-ins offer a printer, the USB stick and every service.
    Change(60240, [&](uint8_t* b) {
      b[0] = which == Switch::Printer;
      b[1] = which == Switch::Txt || which == Switch::Csv || which == Switch::Xml || which == Switch::Pdf;
      Put<uint32_t>(b, 8, 0);  // to the USB stick
      // The 0 is the PDF format and also what is written while the file switch in byte 1 is off.
      // The same holds for the target in 60241, where 0 is drop to cursor or simply nothing on.
      const uint32_t format = which == Switch::Txt ? 3 : which == Switch::Csv ? 2 : which == Switch::Xml ? 1 : 0;
      Put<uint32_t>(b, 12, format);
    });
    Change(60241, [&](uint8_t* b) {
      b[0] = which == Switch::Host || which == Switch::Drop || which == Switch::Qtv;
      Put<uint32_t>(b, 8, which == Switch::Host ? 1 : which == Switch::Qtv ? 2 : 0);
    });
    Change(50110, [&](uint8_t* b) {
      b[572] = trovanelleOn;
      Put<int32_t>(b, 576, trovanelleInterface);
    });
    // The hold-back byte is set alike in all four application records, so a row need not know
    // which of them belongs to its running application.
    for (uint16_t id : {61100, 61107, 61109, 61111}) Change(id, [&](uint8_t* b) { b[143] = noPcPublishing; });
    m_standIns.runningType.store(application);
  }
};

TEST_F(Publishing, SingleAndMultiWeighingDecisions) {
  // The printer and the files allow both decisions even with no application running, while the
  // host command and drop to cursor allow the single one only. With the PC software the
  // application decides: formulation, dynamic weighing, density and back weighing give both, basic
  // weighing, piece counting, check weighing and totaling only the single one. The hold-back byte
  // turns both off in the three rows that set it.
  const struct {
    const char* what;
    Switch which;
    int application;  // -1: none active
    int32_t interfaceType;
    bool trovanelleOn;
    uint8_t noPcPublishing;
    bool single;
    bool multi;
  } rows[] = {
      {"printer", Switch::Printer, -1, 0, false, 0, true, true},
      {"TXT file", Switch::Txt, -1, 0, false, 0, true, true},
      {"CSV file", Switch::Csv, -1, 0, false, 0, true, true},
      {"XML file", Switch::Xml, -1, 0, false, 0, true, true},
      {"PDF file", Switch::Pdf, -1, 0, false, 0, true, true},
      {"host command", Switch::Host, 3, 2, true, 0, true, false},
      {"drop to cursor", Switch::Drop, 3, 2, true, 0, true, false},
      {"nothing on", Switch::None, 3, 2, true, 0, false, false},
      {"PC software, no application", Switch::Qtv, -1, 2, true, 0, false, false},
      {"PC software, basic weighing", Switch::Qtv, 0, 2, true, 0, true, false},
      {"PC software, piece counting", Switch::Qtv, 1, 0, false, 0, true, false},
      {"PC software, formulation", Switch::Qtv, 3, 2, true, 0, true, true},
      {"PC software, differential, other interface", Switch::Qtv, 9, 1, true, 0, false, false},
      {"PC software, totaling, service off", Switch::Qtv, 19, 2, false, 0, true, false},
      {"PC software, dynamic weighing", Switch::Qtv, 4, 2, true, 0, true, true},
      {"PC software, dynamic weighing held back", Switch::Qtv, 4, 2, true, 1, false, false},
      {"PC software, density", Switch::Qtv, 7, 2, true, 0, true, true},
      {"PC software, check weighing", Switch::Qtv, 11, 2, true, 0, true, false},
      {"PC software, check weighing held back", Switch::Qtv, 11, 2, true, 1, false, false},
      {"PC software, back weighing", Switch::Qtv, 26, 2, true, 0, true, true},
      {"PC software, back weighing held back", Switch::Qtv, 26, 2, true, 1, false, false},
      {"PC software, service tool", Switch::Qtv, 53, 2, true, 0, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Set(row.which, row.application, row.interfaceType, row.trovanelleOn, row.noPcPublishing);
    EXPECT_EQ(m_access.isSingleWeighingPublishEnable(), row.single);
    EXPECT_EQ(m_access.isMultiWeighingPublishEnable(), row.multi);
  }
}

TEST_F(Publishing, ThePublishIcon) {
  auto* states = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  // Production mode shows the icon even with application 53 and no communication, and service mode
  // hides it even with communication. In user mode it needs communication and an application other
  // than 53. The communication query follows byte 12 alone, whatever the mode.
  const struct {
    Utilities::WP_OperatingMode_E mode;
    int application;
    uint8_t communication;
    bool shown;
  } rows[] = {
      {Utilities::WP_OPERATING_PRODUCTION, 53, 0, true}, {Utilities::WP_OPERATING_SERVICE, 0, 1, false},
      {Utilities::WP_OPERATING_USER, 53, 1, false},      {Utilities::WP_OPERATING_USER, 0, 1, true},
      {Utilities::WP_OPERATING_USER, -1, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode * 100 + row.application);
    states->SetOperatingMode(row.mode);
    m_standIns.runningType.store(row.application);
    Change(60027, [&](uint8_t* b) { b[12] = row.communication; });
    EXPECT_EQ(m_access.IsPublishIconShowInScreen(), row.shown);
    EXPECT_EQ(m_access.IsCommunicationActive(), row.communication != 0);
  }
  // The state manager is a singleton that outlives this test, so the mode is put back for the
  // tests that follow.
  states->SetOperatingMode(Utilities::WP_OPERATING_USER);
}

TEST_F(SettingAccess, ContinuousModeIsWrittenOnlyWhenItChanges) {
  BusinessTest::RecordingObserver writes;
  SYS_MemStorageMngr_C::Instance()->Subscribe(&writes);
  // The new value is 1 only when start is asked for and the word at byte 36 allows it, otherwise
  // 0, and a write happens only if that differs from the value before. Thus a start that is not
  // allowed turns a running mode off: {true, 0, 1} ends at 0 and is written.
  const struct {
    bool start;
    int32_t allowed;  // the word at byte 36
    uint8_t before;
    uint8_t after;
    bool written;
  } rows[] = {
      {true, 0, 0, 0, false}, {true, 1, 0, 1, true},  {true, 1, 1, 1, false},
      {true, 0, 1, 0, true},  {false, 1, 1, 0, true}, {false, 1, 0, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.start) + " " + std::to_string(row.allowed) + " " + std::to_string(row.before));
    Change(60241, [&](uint8_t* b) {
      b[1] = row.before;
      Put<int32_t>(b, 36, row.allowed);
    });
    // The preparing write must be through before the notifications are counted, or it would be
    // taken for a write of the call under test. The flush after the call serves the opposite end:
    // its write has to arrive before the count is compared.
    Flush();
    const size_t seen = writes.Changes().size();
    // The result is true even when nothing changes or the start is not allowed, so it does not
    // tell whether the mode is on.
    EXPECT_TRUE(m_access.setContinusModeStart(row.start));
    Flush();
    auto record = std::make_unique<BALTypes>();
    ASSERT_EQ(m_access.GetUserSettingData(60241, *record), 1);
    EXPECT_EQ(record->bytes[1], row.after);
    EXPECT_EQ(writes.Changes().size() > seen, row.written);
  }
  // The observer is a local of this test, so its subscription has to end before it does.
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(&writes);
}

TEST_F(SettingAccess, TheRs232DefaultsComeFromTheStoreWhichKeepsNone) {
  // The record's layout is the store's: handed in as bytes, it must come back untouched.
  alignas(8) uint8_t bytes[256];
  // Multiplying by 7, which is odd, gives each of the 256 positions a different byte value: 1, 8,
  // 15 and so on, with index 37 wrapping from 260 to 4. A copy shifted by some bytes would
  // therefore show as well as an overwrite.
  for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  uint8_t before[sizeof bytes];
  std::memcpy(before, bytes, sizeof bytes);
  auto& record = *reinterpret_cast<BalanceBusiness::CFG_RS232DefaultValue_ST*>(bytes);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(m_access.GetRS232DefaultValues(CFG_DEVICE_PRINTER, static_cast<CFG_ServiceType_E>(0), record));
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console.find("not available yet"), std::string::npos) << console;
  EXPECT_EQ(std::memcmp(bytes, before, sizeof bytes), 0);
}

TEST_F(SettingAccess, TheServiceCounterWrapsAfter9999) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  Parameters::SetParameterValid(323, true);
  // The first element spells out the pair type, since the bare braces after it give the compiler
  // nothing to deduce from. A counter already beyond the limit also restarts: 12000 becomes 0, not
  // 12001.
  for (const auto& [from, to] : {std::pair<uint16_t, uint16_t>{9998, 9999}, {9999, 0}, {12000, 0}, {0, 1}}) {
    SCOPED_TRACE(from);
    TestSupport::PutSimple(323, 0, &from, 2);
    EXPECT_TRUE(m_access.IncreaseServiceCounter());
    EXPECT_EQ(Parameters::Read<uint16_t>(323), to);
  }
}

// The code is the PIN the driver answers with, whatever it is: a code the user typed
// pairs as well as the default.
TEST_F(SettingAccess, TheGivenCodeIsPairedWithThreeAttempts) {
  // The name column holds the code that is handed over. Success at attempt 4 stands for a device
  // that never links, since only three attempts are made. A link that succeeds is closed again
  // before event 76; after three failures there is nothing to close and event 75 follows.
  const struct {
    const char* name;
    int succeedAt;
    bool paired;
    std::vector<std::string> calls;
  } rows[] = {
      {"4321",
       1,
       true,
       {"BluetoothOpenDevice 00:11:22:33:44:55 4321", "BluetoothCloseDevice 00:11:22:33:44:55", "OnBalanceEvent 76"}},
      {"Quorbel-Pralde",
       3,
       true,
       {"BluetoothOpenDevice 00:11:22:33:44:55 Quorbel-Pralde", "BluetoothOpenDevice 00:11:22:33:44:55 Quorbel-Pralde",
        "BluetoothOpenDevice 00:11:22:33:44:55 Quorbel-Pralde", "BluetoothCloseDevice 00:11:22:33:44:55",
        "OnBalanceEvent 76"}},
      {"Quorbel-Pralde",
       4,
       false,
       {"BluetoothOpenDevice 00:11:22:33:44:55 Quorbel-Pralde", "BluetoothOpenDevice 00:11:22:33:44:55 Quorbel-Pralde",
        "BluetoothOpenDevice 00:11:22:33:44:55 Quorbel-Pralde", "OnBalanceEvent 75"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.succeedAt));
    // The attempt counter of the drivers is never reset, so each row needs a new object to start
    // again from attempt 1.
    BluetoothDrivers drivers(m_log);
    drivers.succeedAt = row.succeedAt;
    SYS_PeripheralMngr_C::SetDrivers(&drivers);
    m_log.Clear();
    EXPECT_EQ(m_access.pairingBluetoothDevices("00:11:22:33:44:55", row.name), row.paired);
    std::vector<std::string> calls;
    for (const std::string& call : m_log.Calls())
      if (call.rfind("Bluetooth", 0) == 0 || call.rfind("OnBalanceEvent", 0) == 0) calls.push_back(call);
    EXPECT_EQ(calls, row.calls);
    // The row's drivers are destroyed at the end of this pass, so the fixture's own must be back
    // in place before that.
    SYS_PeripheralMngr_C::SetDrivers(&m_drivers);
  }
}

TEST_F(SettingAccess, WeighingParametersAndSystemDataAreReadAtTheirPlaces) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  // The second field is 0 at first, which keeps the power-on query false. Writing 8 at offset 2
  // further down sets it, and only then do both fields count.
  const uint16_t series[2] = {3, 0};
  const float threshold = 0.5f;
  const uint16_t modes = 0x0005;
  // Bit 16 is set on purpose: the expected mask is 0x001E, so it must not come through, whereas
  // the release mask 0x1F is returned whole.
  const uint32_t environments = 0x1001Eu;
  const uint32_t releases = 0x1Fu;
  TestSupport::PutSimple(947, 0, series, sizeof series);
  TestSupport::PutSimple(948, 0, &threshold, sizeof threshold);
  TestSupport::PutSimple(348, 0, &modes, sizeof modes);
  TestSupport::PutSimple(371, 0, &environments, sizeof environments);
  TestSupport::PutSimple(372, 0, &releases, sizeof releases);
  EXPECT_FALSE(m_access.GetPowerOnKorbIsEnable()) << "both fields must be set";
  const uint16_t hours = 8;
  TestSupport::PutSimple(947, 2, &hours, sizeof hours);
  EXPECT_TRUE(m_access.GetPowerOnKorbIsEnable());
  EXPECT_TRUE(m_access.GetTemperKorbIsEnable());
  EXPECT_EQ(m_access.GetWeighingModeMask(), 0x0005u);
  EXPECT_EQ(m_access.GetEnvironmentMask(), 0x001Eu);
  EXPECT_EQ(m_access.GetValueReleaseMask(), 0x1Fu);

  // Both limits have an exact binary form as float, so they can be compared for equality after
  // widening to double. The 9 in the two results shows that the zeros before 902 is valid are
  // written by the call, which returns true even then.
  const float limits[2] = {-20.0f, 110.5f};
  TestSupport::PutSimple(902, 0, limits, sizeof limits);
  double low = 9;
  double high = 9;
  EXPECT_TRUE(m_access.getPresetTareRange(low, high));
  EXPECT_EQ(low, 0.0) << "902 not reported yet";
  EXPECT_EQ(high, 0.0);
  Parameters::SetParameterValid(902, true);
  EXPECT_TRUE(m_access.getPresetTareRange(low, high));
  EXPECT_EQ(low, -20.0);
  EXPECT_EQ(high, 110.5);

  EXPECT_TRUE(m_access.IsTriplePrintingSelectable());
  // The stored flag works in reverse: 1 takes triple printing away.
  const uint16_t tripleOff = 1;
  ASSERT_EQ(Storage::WriteNVSystemData(930, &tripleOff, 0, "n1"), 0);
  EXPECT_FALSE(m_access.IsTriplePrintingSelectable());

  // The two bytes differ, so a swapped byte order would show up as 0x0201. The call returns 0 for
  // success, unlike the bool getters around it.
  const uint16_t restrictions = 0x0102;
  ASSERT_EQ(Storage::WriteNVSystemData(378, &restrictions, sizeof restrictions, nullptr), 0);
  unsigned short behavior = 0;
  EXPECT_EQ(m_access.getApprovalRestrictionsBehavior(behavior), 0);
  EXPECT_EQ(behavior, 0x0102);

  const uint8_t visible = 0b101;  // sleep and zero, not tare
  // The byte is stored before the data owner is initialised again and the getters are asked after
  // that; keep this order when adding cases. Bit 0 is sleep, bit 1 tare and bit 2 zero.
  ASSERT_EQ(Storage::WriteNVSystemData(21009, &visible, 0, "k1"), 0);
  (void)UTL_DataOwner_C::Instance()->Init();
  EXPECT_TRUE(m_access.isAutomaticSleepVisible());
  EXPECT_FALSE(m_access.isAutomaticTareVisible());
  EXPECT_TRUE(m_access.isAutomaticZeroVisible());
}

TEST_F(SettingAccess, TheDateAndTimeFormatsComeFromTheirRecord) {
  Change(60023, [](uint8_t* b) {
    Put<uint16_t>(b, 0, 4);
    Put<uint16_t>(b, 4, 2);
  });
  BalanceInterface::SystemDateTime_ST now{};
  ASSERT_TRUE(m_access.GetSystemDateTime(now));
  EXPECT_EQ(now.dateFormat, 4);
  EXPECT_EQ(now.timeFormat, 2);
  // The year comes from a running clock, so only a lower bound can be checked.
  EXPECT_GE(now.clock.date.year, 2020);
  std::string text;
  // No format is passed in. The expected text has blanks between the parts, 5 and 9 padded to two
  // digits, and nothing for the fourth field.
  ASSERT_TRUE(m_access.FormatFullTimeString(text, Utilities::SYS_Time_ST{14, 5, 9, 0}));
  EXPECT_EQ(text, "14 05 09");
}

TEST_F(SettingAccess, TheUserLanguageIsReadCleanlyWhileTheGuiThreadSetsIt) {
  std::atomic<bool> done{false};
  std::thread publisher([&] {
    // A reader never sees a value that was not written.
    while (!done.load()) {
      // Read once into a local, so that the comparisons judge the same value; separate reads could
      // each see a different language. 0 is accepted because the reader may run before the first
      // set.
      const int language = m_access.GetCurrentUserLanguage();
      if (language != 0 && (language < 16 || language > 18)) ADD_FAILURE() << language;
    }
  });
  // The values cycle through 16, 17 and 18, exactly the range the reader accepts; change both
  // together.
  for (int i = 0; i < 20000; ++i) m_access.SetCurrentUserLanguage(16 + i % 3);
  done.store(true);
  // The thread uses the flag by reference, so it must have ended before the flag goes out of
  // scope. The language is reset afterwards because the access is a singleton shared with other
  // tests.
  publisher.join();
  m_access.SetCurrentUserLanguage(0);
}

}  // namespace
}  // namespace SettingAccessTest
