// The contextual setting snapshot: every application's records loaded from and saved to
// the sandbox's store through the real setting access, byte for byte; the edge cases of
// the framework's contract against recorded writes; a refused write and its retry; the
// text fields cut on a whole character.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "common/GUI_ScreenUtility.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

namespace {

using namespace SnapshotTest;
using BalanceBusiness::UTL_DataOwner_C;
using HMI::SCR_AdjustmentTestSettingSnapshot_C;
using HMI::SCR_ApplicationSettingSnapshot_C;
using HMI::SCR_BasicSnapshot_C;
using HMI::SCR_ContextualSettingSnapshot_C;
using HMI::SCR_TestSettingSnapshot_C;
using HMI::SettingsType_E;
using ContextualSettingSnapshot = ContextualSnapshots;

constexpr uint16_t kAssignment = 60035;

Bytes Stored(uint16_t id) {
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserData(id, *value, length), 1) << id;
  return Bytes(value->bytes, value->bytes + BalanceBusiness::SYS_MemStorageMngr_C::GetNVUserDataSize(id));
}

void Store(uint16_t id, const Bytes& bytes) {
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes.data(), bytes.size());
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
}

// The record as it was, with the bytes of one field replaced.
Bytes With(Bytes record, size_t at, const Bytes& field) {
  std::copy(field.begin(), field.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
  return record;
}

template <typename Snapshot>
std::function<void(SCR_BasicSnapshot_C*)> Edit(std::function<void(Snapshot&)> edit) {
  return [edit](SCR_BasicSnapshot_C* snapshot) {
    auto* typed = dynamic_cast<Snapshot*>(snapshot);
    ASSERT_NE(typed, nullptr);
    edit(*typed);
  };
}

// Each application's row of the storage table: its last field changed at level 2 (so a
// main-record length too short to carry it would lose it) together with one field of
// each of its other records, then saved down and committed. Every stored byte but those
// of the changed fields is as it was.
TEST_F(ContextualSettingSnapshot, EachApplicationWritesBackItsRecordsChangedOnlyInTheEditedFields) {
  using App = SCR_ApplicationSettingSnapshot_C;
  using Test = SCR_TestSettingSnapshot_C;
  using Adjustment = SCR_AdjustmentTestSettingSnapshot_C;
  const struct Row {
    uint32_t application;
    SettingsType_E area;
    std::function<void(SCR_BasicSnapshot_C*)> edit;
    size_t at;
    Bytes field;
  } rows[] = {
      {1, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.setPieceWeightUnit(5); }), 256,
       BytesOf<uint32_t>(5)},
      {3, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.setStatisticsRangeOn(false); }), 148, {0}},
      {4, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.setDynamicWeighingSampleTare(false); }), 160, {0}},
      {7, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.setDensityCustomAuxiliaryLiquidDensity(0.5); }),
       280, BytesOf(0.5)},
      {9,
       HMI::SettingsType_E_Application,
       Edit<App>([](App& s) { s.setDifferentialWeighingDifferenceValue(false); }),
       168,
       {0}},
      {11, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.set_CheckWeighingThresholdValue(-5); }), 228,
       BytesOf<int32_t>(-5)},
      {19, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.setStatisticsRangeOn(false); }), 148, {0}},
      {26, HMI::SettingsType_E_Application,
       Edit<App>([](App& s) { s.setBackWeighingDifferenceValue(BalanceBusiness::APP_BACKWEIGHING_DIFF_UNSIGNED); }),
       160, BytesOf<int32_t>(1)},
      {29, HMI::SettingsType_E_RoutineTest, Edit<Test>([](Test& s) { s.setTestScheduleInterval(12); }), 312,
       BytesOf<uint16_t>(12)},
      {30, HMI::SettingsType_E_RoutineTest, Edit<Test>([](Test& s) { s.setTestScheduleInterval(12); }), 248,
       BytesOf<uint16_t>(12)},
      {31, HMI::SettingsType_E_RoutineTest, Edit<Test>([](Test& s) { s.setTestScheduleInterval(12); }), 244,
       BytesOf<uint16_t>(12)},
      {40, HMI::SettingsType_E_AdjustmentTest, Edit<Adjustment>([](Adjustment& s) { s.setExternalNominalUnit(5); }),
       172, BytesOf<uint32_t>(5)},
      {41,
       HMI::SettingsType_E_AdjustmentTest,
       Edit<Adjustment>([](Adjustment& s) { s.setTestScheduleWeekdaySelectedList(1, 0x15); }),
       209,
       {0x15}},
      {0, HMI::SettingsType_E_Application, Edit<App>([](App& s) { s.setPublishInterval(7); }), 224,
       BytesOf<uint16_t>(7)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("application " + std::to_string(row.application));
    const Storage& storage = StorageOf(row.application);
    ASSERT_EQ(storage.application, row.application);
    ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::GetNVUserDataSize(storage.main), storage.length);
    std::vector<uint16_t> ids = {storage.main, storage.report, kAssignment};
    if (storage.presetTare != 0) ids.push_back(storage.presetTare);
    if (storage.identification != 0) ids.push_back(storage.identification);
    for (uint16_t id : ids) Store(id, Pattern(id, BalanceBusiness::SYS_MemStorageMngr_C::GetNVUserDataSize(id)));

    auto* snapshot = Open(row.area, row.application, 2);
    ASSERT_NE(snapshot, nullptr);
    row.edit(snapshot);
    snapshot->setReportResultDateTimeOn(false);
    if (storage.presetTare != 0) snapshot->setPresetTareOnOff(false);
    if (storage.identification != 0) snapshot->set_TaskIdentificationActive(2, false);
    EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
    EXPECT_EQ(Manager()->getParameterSnapshotType(), HMI::SettingsType_E_None);

    EXPECT_EQ(Stored(storage.main), With(Pattern(storage.main, storage.length), row.at, row.field));
    EXPECT_EQ(Stored(storage.report), With(Pattern(storage.report, 126), 124, {0}));
    EXPECT_EQ(Stored(kAssignment), Pattern(kAssignment, 24));
    if (storage.presetTare != 0) EXPECT_EQ(Stored(storage.presetTare), With(Pattern(storage.presetTare, 24), 0, {0}));
    if (storage.identification != 0) {
      EXPECT_EQ(Stored(storage.identification), With(Pattern(storage.identification, 3624), 2 * 906 + 902, {0}));
    }
  }
}

// The edge cases of the contract, one row each, against recorded writes.
TEST_F(ContextualSettingSnapshot, EdgeCasesOfTheContract) {
  const struct Row {
    const char* name;
    uint32_t application;
    std::function<void(ContextualSettingSnapshot&)> run;
  } rows[] = {
      {"profile 2 for piece counting sets bit 1 in mask 2 only and keeps the other bits", 1,
       [](ContextualSettingSnapshot& t) {
         const uint64_t masks[3] = {0b100011, 0b10000010, 0b1000};
         t.Item(kAssignment) =
             Bytes(reinterpret_cast<const uint8_t*>(masks), reinterpret_cast<const uint8_t*>(masks) + 24);
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         ASSERT_EQ(snapshot->getWeighingProfileListSize(), 3);
         snapshot->setWeighingProfileIndex(2);
         EXPECT_EQ(snapshot->getWeighingProfileIndex(), 2);
         EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(t.Writes(), (Strings{"SetUserSettingData 61104 2", "SetUserSettingData 60035 33"}));
         uint64_t stored[3] = {};
         std::memcpy(stored, t.Item(kAssignment).data(), sizeof stored);
         EXPECT_EQ(stored[0], 0b100001u);
         EXPECT_EQ(stored[1], 0b10000000u);
         EXPECT_EQ(stored[2], 0b1010u);
       }},
      {"a stored profile number 5 and a list index outside 0 to 2 change nothing", 1,
       [](ContextualSettingSnapshot& t) {
         t.doubles.settings.arrays[60032] = {{0}, {5}, {2}};
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         const int before = snapshot->getWeighingProfileIndex();
         std::string log = BusinessTest::Captured([&] { snapshot->setWeighingProfileIndex(1); });
         EXPECT_NE(log.find("weighing profile number is invalid, fun: setWeighingProfileIndex, profile: 5"),
                   std::string::npos)
             << log;
         for (int index : {3, -1}) {
           log = BusinessTest::Captured([&] { snapshot->setWeighingProfileIndex(index); });
           EXPECT_NE(log.find("weighing profile index is invalid, fun: setWeighingProfileIndex, index: " +
                              std::to_string(index)),
                     std::string::npos)
               << log;
         }
         EXPECT_EQ(snapshot->getWeighingProfileIndex(), before);
         EXPECT_FALSE(snapshot->isModified());
         EXPECT_EQ(snapshot->getWeighingProfileData(3), nullptr);
         EXPECT_EQ(snapshot->getWeighingProfileData(-1), nullptr);
         ASSERT_NE(snapshot->getWeighingProfileData(1), nullptr);
         EXPECT_EQ(snapshot->getWeighingProfileData(1)->bytes[0], 5);
       }},
      {"level 1 entered again reads the profile list again instead of adding to it", 1,
       [](ContextualSettingSnapshot&) {
         auto* one = Open(HMI::SettingsType_E_Application, 1);
         Manager()->decreaseSnapshotLevel();
         Manager()->increaseSnapshotLevel();
         ASSERT_EQ(At(1), one);
         EXPECT_EQ(one->getWeighingProfileListSize(), 3);
       }},
      {"an identification edit of a test, which has no identification record, writes nothing", 29,
       [](ContextualSettingSnapshot& t) {
         auto* snapshot = Open(HMI::SettingsType_E_RoutineTest, 29);
         snapshot->set_FixSampleIdentificationLabel("Batch");
         EXPECT_TRUE(snapshot->isModified());
         EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(t.Writes(), Strings{});
       }},
      {"a report title changed at level 2 writes only the report record", 1,
       [](ContextualSettingSnapshot& t) {
         auto* two = Open(HMI::SettingsType_E_Application, 1, 2);
         two->setReportHeaderTitle("Lab report");
         EXPECT_TRUE(two->isModified());
         ASSERT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
         EXPECT_TRUE(At(1)->isModified());
         EXPECT_EQ(At(1)->getReportHeaderTitle(), "Lab report");
         Manager()->decreaseSnapshotLevel();
         EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(t.Writes(), Strings{"SetUserSettingData 61603 76"});
       }},
      {"identifications edited at level 3 and the preset tare at level 2 are both written", 1,
       [](ContextualSettingSnapshot& t) {
         auto* three = Open(HMI::SettingsType_E_Application, 1, 3);
         three->set_FixSampleIdentificationLabel("Batch");
         ASSERT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
         Manager()->decreaseSnapshotLevel();
         At(2)->setPresetTareValue("1.5");
         EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(t.Writes(), (Strings{"SetUserSettingData 61302 " + std::to_string(t.Item(61302)[0]),
                                        "SetUserSettingData 61202 " + std::to_string(t.Item(61202)[0])}));
         EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.Item(61302).data()) + 3 * 906), "Batch");
         EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.Item(61202).data()) + 8), "1.5");
       }},
      {"unit 32 is refused with its log line and changes nothing", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         const auto before = snapshot->getMainUnit();
         const std::string log = BusinessTest::Captured([&] { snapshot->setMainUnit(32); });
         EXPECT_NE(log.find("unit is invalid, fun: setMainUnit, unit: 32"), std::string::npos) << log;
         EXPECT_EQ(snapshot->getMainUnit(), before);
         EXPECT_FALSE(snapshot->isModified());
       }},
      {"units 27, 26 and 24 read as %, PCS and nothing; 0 to 21 as weight units", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         const struct {
           uint32_t unit;
           QString text;
         } units[] = {{27, "%"},
                      {26, "PCS"},
                      {24, ""},
                      {0, HMI::GUI_ScreenUtility_C::getWeightUnitString(0)},
                      {21, HMI::GUI_ScreenUtility_C::getWeightUnitString(21)}};
         for (const auto& unit : units) {
           snapshot->setMainUnit(unit.unit);
           EXPECT_EQ(snapshot->getMainUnitString(), unit.text) << unit.unit;
         }
         EXPECT_FALSE(HMI::GUI_ScreenUtility_C::getWeightUnitString(0).isEmpty());
       }},
      {"a title of 98 characters is refused, an equal title sets no flag", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         const std::string stored = snapshot->getReportHeaderTitle();
         EXPECT_EQ(stored.size(), 97u);  // the pattern fills the whole field
         const std::string log = BusinessTest::Captured([&] { snapshot->setReportHeaderTitle(std::string(98, 'T')); });
         EXPECT_NE(log.find("###the report header title is oversize = 98"), std::string::npos) << log;
         snapshot->setReportHeaderTitle(stored);
         EXPECT_FALSE(snapshot->isModified());
         snapshot->setReportHeaderTitle(std::string(97, 'T'));
         EXPECT_EQ(snapshot->getReportHeaderTitle(), std::string(97, 'T'));
         EXPECT_TRUE(snapshot->isModified());
       }},
      {"a report setter with the stored value sets no flag", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         snapshot->setReportBalanceIDOn(snapshot->getReportBalanceIDOn());
         snapshot->setReportFooterEmptyLineNumber(snapshot->getReportFooterEmptyLineNumber());
         EXPECT_FALSE(snapshot->isModified());
       }},
      {"an identification index outside 0 to 2 is refused", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         const std::string log = BusinessTest::Captured([&] { snapshot->set_TaskIdentificationActive(3, true); });
         EXPECT_NE(log.find("identification index is invalid, fun: set_TaskIdentificationActive, index: 3"),
                   std::string::npos)
             << log;
         EXPECT_FALSE(snapshot->isModified());
         EXPECT_EQ(snapshot->get_TaskIdentificationLabel(-1), "");
       }},
      {"density with water reads the water density of the stored temperature", 7,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 7);
         snapshot->set_DensityAuxiliaryLiquidType(1);
         snapshot->set_DensityTemperature(20.0);
         snapshot->set_DensityAuxiliaryLiquidDensity(0.5);
         EXPECT_DOUBLE_EQ(snapshot->get_DensityAuxiliaryLiquidDensity(),
                          BalanceBusiness::UTL_Utilities_C::getWaterDensityValue(20.0));
         snapshot->set_DensityAuxiliaryLiquidType(2);
         EXPECT_DOUBLE_EQ(snapshot->get_DensityAuxiliaryLiquidDensity(), 0.5);
       }},
      {"without the density view the liquid type reads 1 and its setters do nothing", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         EXPECT_EQ(snapshot->get_DensityAuxiliaryLiquidType(), 1);
         snapshot->set_DensityTemperature(30.0);
         EXPECT_DOUBLE_EQ(snapshot->get_DensityTemperature(), 0.0);
         EXPECT_FALSE(snapshot->isModified());
       }},
      {"the application classes follow the loaded application", 26,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 26);
         EXPECT_TRUE(snapshot->isWorkflowApps());
         EXPECT_FALSE(snapshot->isAppsWithTargetTolerance());
         EXPECT_TRUE(snapshot->isRealApplication());
         EXPECT_TRUE(snapshot->isAppsWithTaskInformation());
         Manager()->dropParameterSnapshotArray();
         auto* test = Open(HMI::SettingsType_E_RoutineTest, 30);
         EXPECT_FALSE(test->isRealApplication());
         EXPECT_FALSE(test->isWorkflowApps());
       }},
      {"a dropped snapshot has no application, views or profiles", 1,
       [](ContextualSettingSnapshot&) {
         auto* snapshot = Open(HMI::SettingsType_E_Application, 1);
         snapshot->setMainUnit(3);
         snapshot->dropSnapshot();
         EXPECT_FALSE(snapshot->isModified());
         EXPECT_EQ(snapshot->getWeighingProfileListSize(), 0);
         EXPECT_EQ(snapshot->getMainUnit(), 0u);
         snapshot->setMainUnit(4);
         EXPECT_FALSE(snapshot->isModified());
         EXPECT_EQ(snapshot->applySnapshot(), 0);  // nothing loaded, nothing written
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.Reset();
    Record(row.application);
    calls.Clear();
    row.run(*this);
    Manager()->dropParameterSnapshotArray();
  }
}

// A refused write of the report record ends the commit after the main record and the
// profile assignment; level 1 keeps its edits and the retry writes all three again.
TEST_F(ContextualSettingSnapshot, ARefusedWriteKeepsTheEditsAndTheRetryWritesEveryChangedRecord) {
  Record(11);
  doubles.settings.refusedWrites.insert(61601);
  auto* snapshot = Open(HMI::SettingsType_E_Application, 11);
  snapshot->setCaptureMode(BalanceBusiness::APP_CAPTURE_MODE_IMMEDIATE);
  snapshot->setReportHeaderTitleOn(false);
  snapshot->setPresetTareOnOff(true);
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Failed); });
  EXPECT_NE(log.find("SetUserSettingData failed, function: applySnapshot, id: 61601"), std::string::npos) << log;
  EXPECT_EQ(Writes(), (Strings{"SetUserSettingData 61100 " + std::to_string(Item(61100)[0]),
                               "SetUserSettingData 60035 " + std::to_string(Item(60035)[0]),
                               "SetUserSettingData 61601 " + std::to_string(Item(61601)[0])}));
  ASSERT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  ASSERT_EQ(At(1), snapshot);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_EQ(snapshot->getCaptureMode(), BalanceBusiness::APP_CAPTURE_MODE_IMMEDIATE);
  EXPECT_FALSE(snapshot->getReportHeaderTitleOn());

  doubles.settings.refusedWrites.clear();
  calls.Clear();
  EXPECT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(),
            (Strings{"SetUserSettingData 61100 " + std::to_string(Item(61100)[0]),
                     "SetUserSettingData 60035 " + std::to_string(Item(60035)[0]),
                     "SetUserSettingData 61601 " + std::to_string(Item(61601)[0]), "SetUserSettingData 61201 1"}));
  EXPECT_EQ(Item(61100)[112], BalanceBusiness::APP_CAPTURE_MODE_IMMEDIATE);
  EXPECT_EQ(Item(61601)[97], 0);
  EXPECT_EQ(Manager()->getParameterSnapshotType(), HMI::SettingsType_E_None);
}

// A record that cannot be read is never written back over the stored one: the snapshot
// stays without views, and its commit fails without a write.
TEST_F(ContextualSettingSnapshot, ARecordThatCannotBeReadIsNeverWrittenBack) {
  Record(1);
  doubles.settings.refusedReads.insert(61603);
  SCR_ContextualSettingSnapshot_C* snapshot = nullptr;
  const std::string log = BusinessTest::Captured([&] { snapshot = Open(HMI::SettingsType_E_Application, 1); });
  EXPECT_NE(log.find("GetUserSettingData failed, function: loadSnapshot, id: 61603, record: report"), std::string::npos)
      << log;
  ASSERT_NE(snapshot, nullptr);
  snapshot->setMainUnit(3);
  EXPECT_EQ(snapshot->getMainUnit(), 0u);
  snapshot->setReportBalanceIDOn(!snapshot->getReportBalanceIDOn());
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Failed);
  EXPECT_EQ(Writes(), Strings{});
}

}  // namespace
