// Target and tolerances (A10) and the identification commands (A35, A36, A37) over a
// TCP host channel against the simulator, with basic weighing running on a 100 g
// balance, piece counting as it is, and stand-ins for check weighing and density.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "BusinessFixture.h"
#include "KvelSystem.h"
#include "ZcmdsApps.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// The user-data store that refuses to write the items named.
class RefusingStore final : public CHT_ApplicationStore_I {
 public:
  explicit RefusingStore(std::set<uint16_t> refused) : m_refused(std::move(refused)) {}
  bool Read(uint16_t id, BALTypes& record) override {
    uint32_t length = 0;
    return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1 || length > 0;
  }
  bool Write(uint16_t id, const BALTypes& record) override {
    return m_refused.count(id) == 0 && UTL_DataOwner_C::Instance()->SetUserData(id, &record) == 1;
  }

 private:
  std::set<uint16_t> m_refused;
};

bool Eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

void SetEntry(APP_AppIdentificationsData_ST& ids, int entry, const char* label, const char* value, bool active,
              bool first, bool second, uint8_t type) {
  auto& e = ids.entries[entry];
  std::memset(&e, 0, sizeof e);
  std::strncpy(e.label, label, 100);
  std::strncpy(e.value, value, 800);
  e.active = active ? 1 : 0;
  e.timeStampDefault = first ? 1 : 0;
  e.prompt = second ? 1 : 0;
  e.type = type;
}

class IdcmdsOverTcp : public kvel_test::KvelSystem {
 protected:
  // A 100 g balance: range 0 of the module ends at 100 g.
  void BeforeStart() override {
    SimCall("set_params", "\"values\": [{\"ident\": 339, \"hex\": \"02000000000000800000c84201000000\"}]");
  }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    ZcmdsTest::Fake().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();  // piece counting is the real one
    ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_CHECK_WEIGHING, APP_TYPE_DENSITY}));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    PutUnit(61102, 96, 0);
    double low = 0, high = 0;
    ASSERT_TRUE(Eventually([&] {
      return PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(high, 0) && std::abs(high - 100.0) < 1e-6;
    })) << "the balance is not a 100 g balance: "
        << high;
    (void)low;
  }
  void TearDown() override {
    CHT_ApplicationStore_I::Use(nullptr);
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
  }
  std::string One(const std::string& line) {
    const Lines lines = client.Command(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  static std::unique_ptr<BALTypes> Stored(uint16_t id) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    const int read = UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    EXPECT_TRUE(read == 1 || length > 0) << id;  // an item never stored answers its defaults
    return record;
  }
  static void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
    auto record = Stored(id);
    edit(record->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
  }
  static void PutUnit(uint16_t id, size_t offset, uint32_t unit) {
    Edit(id, [&](uint8_t* b) { std::memcpy(b + offset, &unit, sizeof unit); });
  }
  static APP_TargetTolerancesData_ST TargetTolerance(uint16_t id) {
    APP_TargetTolerancesData_ST tt{};
    std::memcpy(&tt, Stored(id)->bytes + 152, sizeof tt);
    return tt;
  }
  static void ClearTargetTolerance(uint16_t id) {
    Edit(id, [](uint8_t* b) { std::memset(b + 152, 0, sizeof(APP_TargetTolerancesData_ST)); });
  }
  static APP_AppIdentificationsData_ST StoredIds(uint16_t id) {
    APP_AppIdentificationsData_ST ids{};
    std::memcpy(&ids, Stored(id)->bytes, sizeof ids);
    return ids;
  }
  static void StoreIds(const APP_AppIdentificationsData_ST& ids, uint16_t id = 61300) {
    Edit(id, [&](uint8_t* b) { std::memcpy(b, &ids, sizeof ids); });
  }
  static APP_AppIdentificationsData_ST NextIds() {
    auto current = APP_ApplicationManager_C::Instance()->CurrentApplication();
    EXPECT_NE(current, nullptr);
    return current ? current->GetSampleIdData() : APP_AppIdentificationsData_ST{};
  }
  static void Weighing() { ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING)); }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(seriallink_test::SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
};

TEST_F(IdcmdsOverTcp, TargetAndTolerancesOfBasicWeighing) {
  ClearTargetTolerance(61102);
  Weighing();
  EXPECT_EQ(client.Command("A10"), (Lines{"A10 B 0 \"\" \"\"", "A10 B 1 \"\" \"\"", "A10 A 2 \"\" \"\""}));
  EXPECT_EQ(One("A10 1 5 %"), "A10 I") << "the target is off";
  EXPECT_EQ(One("A10 0 100 g"), "A10 A");
  auto tt = TargetTolerance(61102);
  EXPECT_TRUE(tt.targetWeightOn);
  EXPECT_EQ(tt.targetCompanion, 1);
  EXPECT_DOUBLE_EQ(tt.targetWeight, 100.0);
  EXPECT_EQ(One("A10 0 10 %"), "A10 L") << "a target is no percentage";
  EXPECT_EQ(One("A10 0 10 xyz"), "A10 L");
  EXPECT_EQ(One("A10 0 100.5 g"), "A10 I") << "beyond the balance";
  EXPECT_EQ(One("A10 0 0.08 kg"), "A10 A") << "converted to grams";
  EXPECT_DOUBLE_EQ(TargetTolerance(61102).targetWeight, 80.0);
  // Target 80 g on 100 g: room R = 20 g above, the target itself below, P = 25 %.
  EXPECT_EQ(One("A10 1 25 g"), "A10 I");
  EXPECT_EQ(One("A10 1 20 g"), "A10 A");
  EXPECT_EQ(One("A10 2 80 g"), "A10 A");
  EXPECT_EQ(One("A10 2 -1 g"), "A10 I");
  tt = TargetTolerance(61102);
  EXPECT_TRUE(tt.toleranceUpperOn && tt.toleranceLowOn);
  EXPECT_EQ(tt.toleranceUpperCompanion, 1);
  EXPECT_EQ(tt.toleranceLowCompanion, 1);
  EXPECT_DOUBLE_EQ(tt.toleranceUpper, 20.0);
  EXPECT_DOUBLE_EQ(tt.toleranceLow, 80.0);
  EXPECT_FALSE(tt.toleranceUpperInPercent || tt.toleranceLowInPercent);
  EXPECT_EQ(One("A10 0 90 g"), "A10 I") << "the upper tolerance would no longer fit";
  EXPECT_EQ(One("A10 1 26 %"), "A10 I");
  EXPECT_EQ(One("A10 1 12.5 %"), "A10 A");
  EXPECT_TRUE(TargetTolerance(61102).toleranceUpperInPercent);
  EXPECT_EQ(One("A10 2 \"\" \"\""), "A10 A");
  EXPECT_EQ(client.Command("A10"), (Lines{"A10 B 0 80.00 g", "A10 B 1 12.5 %", "A10 A 2 \"\" \"\""}));
  EXPECT_EQ(client.Command("A10 0"), Lines{"A10 A 0 80.00 g"});
  EXPECT_EQ(One("A10 3"), "A10 L");
  EXPECT_EQ(One("A10 1 \"\" \"x\""), "A10 L") << "the off form is compared exactly";
  EXPECT_EQ(One("A10 1 \"\"  \"\""), "A10 L");
  // The symmetric tolerance stands for both.
  EXPECT_EQ(One("P121 80 g 4 g"), "P121 A");
  EXPECT_EQ(client.Command("A10 1"), Lines{"A10 A 1 4.00 g"});
  EXPECT_EQ(client.Command("A10 2"), Lines{"A10 A 2 4.00 g"});
  EXPECT_EQ(One("A10 1 \"\" \"\""), "A10 A");
  tt = TargetTolerance(61102);
  EXPECT_FALSE(tt.toleranceSymmetric);
  EXPECT_FALSE(tt.toleranceUpperOn);
  EXPECT_EQ(client.Command("A10 2"), Lines{"A10 A 2 \"\" \"\""});
  EXPECT_EQ(One("A10 0 \"\" \"\""), "A10 A");
  EXPECT_FALSE(TargetTolerance(61102).targetWeightOn);
  // Only the block of the target and tolerances changes in the item.
  Edit(61102, [](uint8_t* b) { b[151] = 0x5A; });
  const auto before = Stored(61102);
  EXPECT_EQ(One("A10 0 50 g"), "A10 A");
  const auto after = Stored(61102);
  EXPECT_EQ(std::memcmp(before->bytes, after->bytes, 152), 0);
  EXPECT_EQ(std::memcmp(before->bytes + 224, after->bytes + 224, BALTypes::kSize - 224), 0);
  RefusingStore refusing({61102});
  CHT_ApplicationStore_I::Use(&refusing);
  EXPECT_EQ(One("A10 0 60 g"), "A10 I") << "a refused store";
  CHT_ApplicationStore_I::Use(nullptr);
  EXPECT_DOUBLE_EQ(TargetTolerance(61102).targetWeight, 50.0);
}

TEST_F(IdcmdsOverTcp, TargetsOfTheOtherApplications) {
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_DENSITY));
  for (const char* line : {"A10", "A10 0", "A10 0 50 g", "A10 1 5 %", "A10 0 \"\" \"\"", "A10 x"}) {
    EXPECT_EQ(One(line), "A10 I") << line;
  }
  ClearTargetTolerance(61100);
  PutUnit(61100, 96, 0);
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "C-1", true, false, false, 1);
  StoreIds(ids, 61301);
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_CHECK_WEIGHING));
  EXPECT_EQ(One("A10 0 50 g"), "A10 A");
  EXPECT_EQ(One("A10 0 \"\" \"\""), "A10 I") << "check weighing always has a target";
  EXPECT_TRUE(TargetTolerance(61100).targetWeightOn);
  EXPECT_EQ(One("A10 1 \"\" \"\""), "A10 A");
  // The stand-in allows no edit of its identifications, and it is processing.
  EXPECT_EQ(One("A35 11 1 \"Sample ID\" \"C-2\" 1 0"), "A35 I");
  EXPECT_STREQ(StoredIds(61301).entries[3].value, "C-1");
  ZcmdsTest::Fake().processing = true;
  EXPECT_EQ(client.Command("A36 1 \"Sample ID\" \"C-3\""), Lines{"A36 E  \"Insufficient user permissions.\""});
  ZcmdsTest::Fake().processing = false;
  EXPECT_EQ(One("A36 1 \"Sample ID\" \"C-3\""), "A36 A");
  EXPECT_STREQ(NextIds().entries[3].value, "C-3");
  // Piece counting: pieces only, the range in pieces (0.5 g a piece: 200 pieces).
  ClearTargetTolerance(61104);
  Edit(61104, [](uint8_t* b) {
    const uint32_t mode = 1;
    std::memcpy(b + 112, &mode, sizeof mode);
    b[140] = 0;
    b[143] = 0;
    const uint16_t reference = 10;
    std::memcpy(b + 228, &reference, sizeof reference);
    std::memset(b + 237, 0, 19);
    std::memcpy(b + 237, "0.5", 3);
    const uint32_t unit = 0;
    std::memcpy(b + 256, &unit, sizeof unit);
  });
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_PIECE_COUNTING));
  ASSERT_TRUE(Eventually([] { return PlatformCore::WP_WeighingUnit_I::ParseUnit("PCS") == 26; }));
  EXPECT_EQ(One("A10 0 50 PCS"), "A10 A");
  EXPECT_EQ(One("A10 0 50 g"), "A10 L");
  EXPECT_EQ(One("A10 0 201 PCS"), "A10 I") << "beyond 100 g in pieces";
  EXPECT_EQ(One("A10 1 5 %"), "A10 A");
  EXPECT_EQ(One("A10 2 3 PCS"), "A10 A");
  EXPECT_EQ(One("A10 2 3 g"), "A10 L");
  const auto tt = TargetTolerance(61104);
  EXPECT_DOUBLE_EQ(tt.targetWeight, 50.0);
  EXPECT_DOUBLE_EQ(tt.toleranceLow, 3.0);
  EXPECT_EQ(client.Command("A10"), (Lines{"A10 B 0 50 PCS", "A10 B 1 5.0 %", "A10 A 2 3 PCS"}));
}

// The same refusals and targets on the built-in check weighing and density.
TEST_F(IdcmdsOverTcp, TargetsOfTheBuiltInCheckWeighingAndDensity) {
  APP_ApplicationManager_C::Instance()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_DENSITY));
  ASSERT_NE(std::dynamic_pointer_cast<APP_DensityAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication()),
            nullptr);
  for (const char* line : {"A10", "A10 0", "A10 0 50 g", "A10 1 5 %", "A10 0 \"\" \"\"", "A10 x"}) {
    EXPECT_EQ(One(line), "A10 I") << line;
  }
  ClearTargetTolerance(61100);
  PutUnit(61100, 96, 0);
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_CHECK_WEIGHING));
  ASSERT_NE(
      std::dynamic_pointer_cast<APP_CheckWeighingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication()),
      nullptr);
  EXPECT_EQ(One("A10 0 50 g"), "A10 A");
  EXPECT_DOUBLE_EQ(TargetTolerance(61100).targetWeight, 50.0);
  EXPECT_EQ(One("A10 0 \"\" \"\""), "A10 I") << "check weighing always has a target";
  EXPECT_TRUE(TargetTolerance(61100).targetWeightOn);
  EXPECT_EQ(One("A10 1 5 %"), "A10 A");
  EXPECT_EQ(One("A10 1 \"\" \"\""), "A10 A");
  EXPECT_FALSE(TargetTolerance(61100).toleranceUpperOn);
}

TEST_F(IdcmdsOverTcp, SampleAndTaskIdentifications) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "S-1", true, false, false, 1);
  StoreIds(ids);
  Weighing();
  EXPECT_EQ(client.Command("A36"), Lines{"A36 A 1 \"Sample ID\" \"S-1\""});
  EXPECT_EQ(One("A37"), "A37 A") << "no task ID";
  EXPECT_EQ(One("A36 1 \"Sample ID\" \"abc\""), "A36 A");
  EXPECT_EQ(client.Command("A36"), Lines{"A36 A 1 \"Sample ID\" \"abc\""});
  EXPECT_STREQ(NextIds().entries[3].value, "abc") << "the running application's next sample";
  EXPECT_STREQ(StoredIds(61300).entries[3].value, "S-1") << "A36 leaves the settings alone";

  SetEntry(ids, 3, "Sample ID", "", true, false, false, 1);
  SetEntry(ids, 0, "Lot", "L1", true, false, false, 1);
  SetEntry(ids, 1, "Batch", "B1", true, false, false, 0);
  SetEntry(ids, 2, "Order", "O1", true, false, false, 0);
  StoreIds(ids);
  Weighing();
  EXPECT_EQ(client.Command("A36"), (Lines{"A36 B 1 \"Sample ID\"  \"\"", "A36 A 2 \"Lot\" \"L1\""}));
  EXPECT_EQ(client.Command("A36 2"), Lines{"A36 A 2 \"Lot\" \"L1\""});
  EXPECT_EQ(One("A36 3"), "A36 A") << "a task ID of the task";
  EXPECT_EQ(client.Command("A37"), (Lines{"A37 B 2 \"Batch\" \"B1\"", "A37 A 3 \"Order\" \"O1\""}));
  EXPECT_EQ(One("A37 1"), "A37 I") << "assigned to the sample";
  EXPECT_EQ(client.Command("A37 2"), Lines{"A37 A 2 \"Batch\" \"B1\""});

  const std::string tooLong =
      "\" ID is 1..4, Label Maximum text length is 1..25 characters, Value Maximum text length is 1..200 "
      "characters \"";
  const std::string v195(195, 'v'), v201(201, 'v'), l26(26, 'l');
  struct Row {
    std::string line;
    std::string reply;
  } rows[] = {
      {"A36 5", "A36 E  " + tooLong},
      {"A36 2 \"" + l26 + "\" \"x\"", "A36 E  " + tooLong},
      {"A36 2 \"Lot\" \"" + v201 + "\"", "A36 E  " + tooLong},
      {"A36 1 \"Sample ID\" \"" + v195 + "\"", "A36 E  \" Value Maximum text length is 1..194 characters \""},
      {"A36 1 \"\" \"x\"", "A36 E  \"Id cannot be updated!\""},
      {"A36 1 \"Label\" \"x\"", "A36 E  \"Id cannot be update!\""},
      {"A36 3 \"Batch\" \"x\"", "A36 E  \"Id cannot be update!\""},
      {"A37 4", "A37 E  \" ID Label length is wrong. Allowed is 1..25 chars \""},
      {"A37 1 \"\" \"x\"", "A37 E  \"ID Label length is wrong. Allowed is 1..25 chars\""},
      {"A37 2 \"\" \"\"", "A37 E  \"Id cannot be updated!\""},
      {"A37 1 \"Lot\" \"x\"", "A37 E  \"Id cannot be updated!\""},
      {"A37 2 \"Batch\" \"" + v201 + "\"", "A37 E  " + tooLong},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(client.Command(row.line), Lines{row.reply}) << row.line;
  }
  EXPECT_EQ(One("A36 2 \"Lot\" \"L9\""), "A36 A");
  EXPECT_EQ(One("A37 2 \"Batch\" \"B2\""), "A37 A");
  const std::string v194(194, 'w');
  EXPECT_EQ(One("A36 1 \"Sample ID\" \"" + v194 + "\""), "A36 A");
  const auto next = NextIds();
  EXPECT_STREQ(next.entries[0].value, "L9");
  EXPECT_STREQ(next.entries[1].value, "B2");
  EXPECT_EQ(std::string(next.entries[3].value), v194);
  EXPECT_EQ(client.Command("A37 2"), Lines{"A37 A 2 \"Batch\" \"B2\""});
  // A task ID in use with its first flag set is the task's own and cannot be set.
  SetEntry(ids, 1, "Batch", "B1", true, true, false, 0);
  StoreIds(ids);
  Weighing();
  EXPECT_EQ(client.Command("A37 2 \"Batch\" \"B3\""), Lines{"A37 E  \"Id cannot be updated!\""});
}

TEST_F(IdcmdsOverTcp, IdentificationSettingsOfTheApplications) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "", true, false, false, 1);
  SetEntry(ids, 0, "Lot", "L1", true, true, false, 0);
  SetEntry(ids, 1, "Batch", "B1", true, false, true, 0);
  SetEntry(ids, 2, "Order", "O1", false, false, false, 1);
  StoreIds(ids);
  APP_AppIdentificationsData_ST pieces{};
  SetEntry(pieces, 3, "Sample ID", "P-7", true, true, false, 1);
  StoreIds(pieces, 61302);
  Weighing();
  EXPECT_EQ(One("A35 2"), "A35 L");
  EXPECT_EQ(One("A35 0 1 \"Label\" \"x\" 1 0"), "A35 L") << "the sample ID keeps its label";
  EXPECT_EQ(One("A35 0 2 \"Lot\" \"\" 1 1"), "A35 L") << "both flags";
  EXPECT_EQ(One("A35 0 5"), "A35 L");
  EXPECT_EQ(client.Command("A35 0"), (Lines{"A35 B 0 1 \"Sample ID\"  \"\" 0 0", "A35 B 0 2 \"Lot\" \"\" 1 0",
                                            "A35 B 0 3 \"Batch\" \"B1\" 0 1", "A35 A 0 4 \"Order\" \"O1\" 0 0"}));
  EXPECT_EQ(client.Command("A35 1 1"), Lines{"A35 A 1 1 \"Sample ID\" \"P-7\" 1 0"});
  const Lines all = client.Command("A35");
  ASSERT_EQ(all.size(), 36u);
  const char* order[] = {"0", "1", "3", "4", "7", "9", "11", "19", "26"};
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string head =
        std::string(i + 1 == all.size() ? "A35 A " : "A35 B ") + order[i / 4] + " " + std::to_string(i % 4 + 1) + " ";
    EXPECT_EQ(all[i].rfind(head, 0), 0u) << all[i];
  }
  EXPECT_EQ(all[4], "A35 B 1 1 \"Sample ID\" \"P-7\" 1 0");

  // A write to the running application reaches its next sample.
  EXPECT_EQ(One("A35 0 3 \"Charge\" \"C5\" 0 1"), "A35 A");
  auto stored = StoredIds(61300);
  EXPECT_STREQ(stored.entries[1].label, "Charge");
  EXPECT_STREQ(stored.entries[1].value, "C5");
  EXPECT_EQ(stored.entries[1].timeStampDefault, 0);
  EXPECT_EQ(stored.entries[1].prompt, 1);
  EXPECT_STREQ(NextIds().entries[1].value, "C5");
  EXPECT_EQ(One("A35 0 4 \"Order\" \"O2\" 0 0"), "A35 I") << "not in use";
  EXPECT_EQ(One("A35 0 2 \"Lot\" \"x\" 1 0"), "A35 L") << "first flag with a value";
  const std::string v200(200, 'v'), v201(201, 'v'), l26(26, 'l');
  EXPECT_EQ(One("A35 0 3 \"" + l26 + "\" \"x\" 0 0"), "A35 L");
  EXPECT_EQ(One("A35 0 3 \"Charge\" \"" + v201 + "\" 0 0"), "A35 L");
  EXPECT_EQ(One("A35 0 3 \"Charge\" \"" + v200 + "\" 0 0"), "A35 A");
  EXPECT_EQ(std::string(StoredIds(61300).entries[1].value), v200);
  // The sample ID: a value only with the first flag, at most 194 characters.
  EXPECT_EQ(One("A35 0 1 \"Sample ID\" \"x\" 0 0"), "A35 L");
  EXPECT_EQ(One("A35 0 1 \"Sample ID\" \"" + std::string(195, 's') + "\" 1 0"), "A35 L");
  EXPECT_EQ(One("A35 0 1 \"Sample ID\" \"S-\" 1 0"), "A35 A");
  EXPECT_EQ(client.Command("A35 0 1"), Lines{"A35 A 0 1 \"Sample ID\" \"S-\" 1 0"});
  // An application that is not running: only its settings change.
  EXPECT_EQ(One("A35 1 1 \"Sample ID\" \"P-8\" 1 1"), "A35 L");
  EXPECT_EQ(One("A35 1 1 \"Sample ID\" \"P-8\" 1 0"), "A35 A");
  EXPECT_STREQ(StoredIds(61302).entries[3].value, "P-8");

  // A refused store is reported and changes nothing, not even the next sample.
  RefusingStore refusing({61300});
  CHT_ApplicationStore_I::Use(&refusing);
  EXPECT_EQ(One("A35 0 3 \"Charge\" \"C6\" 0 0"), "A35 I");
  CHT_ApplicationStore_I::Use(nullptr);
  EXPECT_EQ(std::string(StoredIds(61300).entries[1].value), v200);
  EXPECT_EQ(std::string(NextIds().entries[1].value), v200);

  // The command gives the capture back when it goes.
  EXPECT_EQ(One("A36 3"), "A36 A");  // the last A35 object goes here
  auto* capture = PUB_CaptureManage_C::Instance();
  capture->initializeCaptureMode(APP_CAPTURE_MODE_IMMEDIATE);
  EXPECT_EQ(One("A36 3"), "A36 A");
  EXPECT_EQ(One("A37 9"), "A37 E  \" ID Label length is wrong. Allowed is 1..25 chars \"");
  EXPECT_EQ(capture->GetCaptureMode(), APP_CAPTURE_MODE_IMMEDIATE);
  EXPECT_EQ(client.Command("A35 0 2").size(), 1u);
  EXPECT_EQ(capture->GetCaptureMode(), APP_CAPTURE_MODE_IMMEDIATE) << "the A35 object still lives";
  EXPECT_EQ(One("A36 3"), "A36 A");
  EXPECT_EQ(capture->GetCaptureMode(), APP_CAPTURE_MODE_NONE);
}

}  // namespace
