// The balance access's service side on the bench: the service-support contact, the
// module's production zero, approval-bracket setting and external weight limits, the
// approval switch and the legal-for-trade mode it reports, the licence agreement, the
// status light, the test-weight list, the service-tool channels, a key-press count that
// could not be stored, and the preset-tare text read no further than its field.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppBench.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_ParameterCommands.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;
using BalanceInterface::IMP_BalanceAccess_C;
using Parameters = PlatformCore::WP_DataParameterMngr_C;

class BalanceAccessService : public AppBench {
 protected:
  static IMP_BalanceAccess_C* access() { return IMP_BalanceAccess_C::Instance(); }
  template <typename T>
  static void Parameter(uint16_t ident, const T& value, uint32_t offset = 0) {
    TestSupport::PutSimple(ident, offset, &value, sizeof value);
    Parameters::SetParameterValid(ident, true);
  }
  static uint8_t StoredByte(uint16_t id) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    return UTL_DataOwner_C::Instance()->GetUserData(id, *value, length) == 1 ? value->bytes[0] : 0xFF;
  }
};

TEST_F(BalanceAccessService, TheServiceSupportContactIsReadWhole) {
  SecurityCore::CMD_XM1015_ST contact{};
  std::memset(&contact, 'x', sizeof contact);
  EXPECT_NE(access()->GetServiceSupportContact(contact), 0) << "nothing stored yet";
  EXPECT_EQ(contact.lines[0][0], '\0') << "cleared first";
  EXPECT_EQ(contact.lines[7][160], '\0');

  SecurityCore::CMD_XM1015_ST stored{};
  std::strcpy(stored.lines[0], "Service: Quorbel Pralde");
  std::memset(stored.lines[7], 'z', 160);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(11015, &stored, sizeof stored, nullptr), 0);
  std::memset(&contact, 'x', sizeof contact);
  EXPECT_EQ(access()->GetServiceSupportContact(contact), 0);
  EXPECT_STREQ(contact.lines[0], "Service: Quorbel Pralde");
  EXPECT_EQ(std::string(contact.lines[7]), std::string(160, 'z'));
}

TEST_F(BalanceAccessService, ProductionZeroBracketsAndWeightLimitsComeFromTheModule) {
  EXPECT_EQ(access()->GetCurrentProductionZero(), 0.0) << "not reported by the module";
  Parameter<double>(308, 0.125);
  EXPECT_EQ(access()->GetCurrentProductionZero(), 0.125);

  Parameter<uint16_t>(335, 4);
  EXPECT_EQ(access()->getApprovalBracketsSettings(), 4);

  float low = -1;
  float high = -1;
  Parameters::SetParameterValid(324, false);
  EXPECT_FALSE(access()->getExternalAdjustmentWeightRange(low, high));
  Parameter<float>(324, 50.0f, 0);
  Parameter<float>(324, 220.0f, 4);
  EXPECT_TRUE(access()->getExternalAdjustmentWeightRange(low, high));
  EXPECT_EQ(low, 50.0f);
  EXPECT_EQ(high, 220.0f);
}

// The module would answer a stored approval with the legal-for-trade mode of the
// approval-bracket setting; the weighing manager hands that word on.
TEST_F(BalanceAccessService, TheApprovalSwitchStoresItsParameterAndReportsTheNewMode) {
  struct Row {
    const char* what;
    int brackets;  // -1: parameter 335 not reported
    bool approve;
    int32_t mode;  // the mode reported afterwards
  };
  const Row rows[] = {
      {"setting 2, approved: code 261", 2, true, 5}, {"setting 1: code 258", 1, true, 2},
      {"setting 6: code 273", 6, true, 17},          {"setting 0: code 256", 0, true, 0},
      {"setting 7: code 256", 7, true, 0},           {"no setting, approved: code 261", -1, true, 5},
      {"approval withdrawn: code 256", 2, false, 0},
  };
  PlatformCore::WP_WeighingMngr_C::Instance()->Init();
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The other approval to start with, in a mode no row reports: the row's own word
    // must arrive.
    Word(1, row.approve ? 3 : 8);
    Parameter<uint8_t>(610, row.approve ? 0 : 1);
    if (row.brackets < 0)
      Parameters::SetParameterValid(335, false);
    else
      Parameter<uint16_t>(335, static_cast<uint16_t>(row.brackets));
    EXPECT_TRUE(access()->setApprovedMode(row.approve));
    EXPECT_EQ(Parameters::Read<uint8_t>(610), row.approve ? 1 : 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (balance->GetBalanceLFTMode() != row.mode && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(balance->GetBalanceLFTMode(), row.mode);
  }
  // Already as asked: nothing is stored.
  Word(1, 5);
  Parameter<uint8_t>(610, 7);
  EXPECT_TRUE(access()->setApprovedMode(true));
  EXPECT_EQ(Parameters::Read<uint8_t>(610), 7);
  PlatformCore::WP_WeighingMngr_C::Destroy();
}

TEST_F(BalanceAccessService, TheAcceptedAgreementIsStoredAndTheBalanceGoesToWork) {
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_EULA));
  EXPECT_TRUE(access()->EULAAccepted());
  EXPECT_EQ(StoredByte(60127), 1);
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_WORKING);
  EXPECT_TRUE(access()->EULAReset());
  EXPECT_EQ(StoredByte(60127), 0) << "asked for again at the next start";
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_WORKING);
}

TEST_F(BalanceAccessService, TheStatusLightShowsOneSteadyColour) {
  m_log.Clear();
  EXPECT_TRUE(access()->ShowSolidGlimbar(static_cast<GlimbarType>(0)));
  EXPECT_TRUE(access()->ShowSolidGlimbar(static_cast<GlimbarType>(1)));
  EXPECT_EQ(m_log.Calls("LedSetColor"), (std::vector<std::string>{"LedSetColor 1 0", "LedSetColor 2 0"}));
}

TEST_F(BalanceAccessService, TheTestWeightListIsReadEntryByEntry) {
  auto entry = std::make_unique<BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  entry->bytes[0] = 3;
  entry->bytes[1] = 1;
  std::strcpy(reinterpret_cast<char*>(entry->bytes + 4), "E2 200 g");
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, 3, entry.get()), 1);
  auto read = std::make_unique<BALArrayTypes>();
  std::memset(read->bytes, 0xAA, sizeof read->bytes);
  EXPECT_EQ(access()->getTestWeightInfo(3, *read), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(read->bytes + 4), "E2 200 g");
  EXPECT_EQ(read->bytes[1], 1);
}

TEST_F(BalanceAccessService, TheServiceToolChannelsReportWhetherTheyAreOpen) {
  EXPECT_TRUE(access()->DisablePiveConnectionChannel());
  EXPECT_FALSE(access()->getPive3ConnectionChannelStatus());
}

// The count waits in memory while the store cannot take it, and is added in full once
// it can. Another connection holding the write lock of the system-data database lets
// the stored count be read but not written.
TEST_F(BalanceAccessService, KeyPressesThatCouldNotBeStoredAreKeptForTheNextBatch) {
  const auto stored = [] {
    uint32_t value = 0;
    return PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(11016, &value, 0, "m99999999") == 0 ? value : 0u;
  };
  auto* keys = access();
  // The counter lives as long as the process: press until a batch was stored.
  const uint32_t start = stored();
  for (int i = 0; i < 31 && stored() == start; ++i) ASSERT_TRUE(keys->IncreaseNumberKeyPress());
  const uint32_t base = stored();
  ASSERT_NE(base, start);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(keys->IncreaseNumberKeyPress());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Utilities::root_path("/mnt/data/app-data/tdnr.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string log = BusinessTest::Captured([&] {
    EXPECT_FALSE(keys->IncreaseNumberKeyPress()) << "the 31st cannot be stored";
    EXPECT_FALSE(keys->IncreaseNumberKeyPress());
  });
  EXPECT_NE(log.find("Failed to store switch on time! Error state is"), std::string::npos) << log;
  EXPECT_EQ(log.find("Failed to read count"), std::string::npos) << "the read went through";
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(stored(), base);
  EXPECT_TRUE(keys->IncreaseNumberKeyPress());
  EXPECT_EQ(stored(), base + 33);
}

TEST(PresetTareRecord, TheValueIsReadNoFurtherThanItsField) {
  struct Row {
    const char* what;
    const char* text;  // from byte 8, may run past the field
    bool number;
    double value;
  };
  const Row rows[] = {
      {"a plain value", "12.5", true, 12.5},
      {"sixteen digits fill the field", "1234567890123456", true, 1234567890123456.0},
      {"digits beyond the field are not the value's", "1234567890123456789", true, 1234567890123456.0},
      {"no number", "abc", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto record = std::make_unique<BALTypes>();
    std::memset(record->bytes, 0, sizeof record->bytes);
    const uint32_t unit = 3;
    std::memcpy(record->bytes + 4, &unit, sizeof unit);
    std::memcpy(record->bytes + 8, row.text, std::strlen(row.text));
    uint32_t parsedUnit = 0;
    double value = 0;
    EXPECT_EQ(IMP_BalanceAccess_C::ParsePresetTare(*record, parsedUnit, value), row.number);
    EXPECT_EQ(parsedUnit, 3u);
    if (row.number) {
      EXPECT_EQ(value, row.value);
    }
  }
}

}  // namespace
}  // namespace AppTest
