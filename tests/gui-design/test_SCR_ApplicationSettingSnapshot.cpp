// The application settings snapshot: target and tolerances only where the application
// has them, the applications' own fields at their stored places, and the texts of the
// snapshots cut on a whole character.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContextualSnapshotFixture.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace {

using namespace SnapshotTest;
using HMI::SCR_AdjustmentTestSettingSnapshot_C;
using HMI::SCR_ApplicationSettingSnapshot_C;
using ApplicationSettingSnapshot = ContextualSnapshots;

// A text in a field of width bytes, the rest zero.
Bytes Field(const std::string& text, size_t width) {
  // The text must not be longer than width, because std::copy writes text.size() bytes and does
  // not look at the size of the target. Field("0.25", 19), for example, gives the four characters
  // followed by fifteen zero bytes.
  Bytes bytes(width, 0);
  std::copy(text.begin(), text.end(), bytes.begin());
  return bytes;
}

// Joins whole copies, so a character of several bytes is never split here: Repeat(ae, 8) is 16
// bytes long and Repeat(euro, 6) is 18. A count of zero gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Formulation has neither target and tolerances nor a preset-tare record: the target
// accessors change nothing, and its preset-tare flag commits as success without a write.
TEST_F(ApplicationSettingSnapshot, FormulationHasNoTargetAndNoPresetTareRecord) {
  Record(3);
  auto* snapshot = Open<SCR_ApplicationSettingSnapshot_C>(HMI::SettingsType_E_Application, 3);
  ASSERT_NE(snapshot, nullptr);
  snapshot->setTargetAndTolerancesOnOff(true);
  snapshot->setTargetWeight(5.0);
  snapshot->setUpperToleranceValue(1.0);
  // The modified flag has to be read at this point. The preset-tare switch set below marks the
  // snapshot as modified, which would hide a target setter that had already done so.
  EXPECT_FALSE(snapshot->isTargetAndTolerancesOn());
  EXPECT_EQ(snapshot->getTargetWeight(), 0.0);
  EXPECT_FALSE(snapshot->isModified());

  snapshot->setPresetTareOnOff(true);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{});
}

// The target and tolerances of basic weighing lie behind the general settings; their
// empty flags are the companion bytes beside the switches.
TEST_F(ApplicationSettingSnapshot, TargetAndTolerancesWriteTheirStoredPlaces) {
  Record(0);
  auto* snapshot = Open<SCR_ApplicationSettingSnapshot_C>(HMI::SettingsType_E_Application, 0);
  ASSERT_NE(snapshot, nullptr);
  // Eleven of these setters write false and four write a number, which matches the eleven zero
  // bytes and four doubles built into the expected record. The four numbers differ, so two values
  // stored in each other's place would show up in the comparison.
  snapshot->setTargetAndTolerancesOnOff(false);
  snapshot->setTargetWeightEmptyOnOff(false);
  snapshot->setTargetWeight(100.0);
  snapshot->setUpperLowerToleranceOff(false);
  snapshot->setUpperLowerToleranceEmptyOnOff(false);
  snapshot->setUpperLowerToleranceValue(2.5);
  snapshot->setUpperLowerToleranceByPercent(false);
  snapshot->setUpperToleranceOnOff(false);
  snapshot->setUpperToleranceEmptyOnOff(false);
  snapshot->setUpperToleranceValue(3.0);
  snapshot->setUpperToleranceByPercent(false);
  snapshot->setLowerToleranceOnOff(false);
  snapshot->setLowerToleranceEmptyOnOff(false);
  snapshot->setLowerToleranceValue(4.0);
  snapshot->setLowerToleranceByPercent(false);
  EXPECT_EQ(snapshot->getUpperLowerToleranceValue(), 2.5);
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);

  // The expected record starts as the fixture's pattern and just the edited places are
  // overwritten. A save that also changed a neighbouring byte would therefore fail the comparison,
  // not just one that missed its own field.
  Bytes expected = Pattern(61102, BalanceBusiness::BALTypes::kSize);
  for (size_t at : {152u, 153u, 168u, 169u, 184u, 185u, 186u, 200u, 201u, 202u, 216u}) expected[at] = 0;
  // Each double fills eight bytes and ends right before the next flag: 160 runs to 167 with a flag
  // at 168, 176 to 183 before 184, 192 to 199 before 200, and 208 to 215 before 216.
  for (const auto& [at, value] : {std::pair{160u, 100.0}, {176u, 2.5}, {192u, 3.0}, {208u, 4.0}}) {
    const Bytes bytes = BytesOf(value);
    std::copy(bytes.begin(), bytes.end(), expected.begin() + at);
  }
  EXPECT_EQ(Bytes(Item(61102).begin(), Item(61102).begin() + 232), Bytes(expected.begin(), expected.begin() + 232));
}

// Each application's own fields, one row per field, at the places its stored record
// keeps them.
TEST_F(ApplicationSettingSnapshot, TheApplicationsOwnFieldsLandAtTheirStoredPlaces) {
  using S = SCR_ApplicationSettingSnapshot_C;
  // One edit on the opened snapshot, the offset where it must land and the bytes expected there.
  // The width of the field counts as much as its value: a uint16_t row checks two bytes, an
  // int32_t row four, and a Field row also the zeros that follow the text.
  const struct Row {
    const char* name;
    uint32_t application;
    std::function<void(S&)> edit;
    size_t at;
    Bytes field;
  } rows[] = {
      {"reference pieces", 1, [](S& s) { s.setPieceCountingNumber(10); }, 228, BytesOf<uint16_t>(10)},
      {"reference mode", 1, [](S& s) { s.setPieceWeightModeType(BalanceBusiness::APP_REFERENCE_PIECE_WEIGHT); }, 232,
       BytesOf<int32_t>(2)},
      {"piece weight empty", 1, [](S& s) { s.setPieceWeightEmpty(false); }, 236, {0}},
      {"piece weight", 1, [](S& s) { s.setPieceWeight("0.25"); }, 237, Field("0.25", 19)},
      {"measuring time", 4, [](S& s) { s.setDynamicWeighingMeasureDuration(20); }, 152, BytesOf<uint16_t>(20)},
      {"start mode", 4, [](S& s) { s.setDynamicWeighingStartMode(BalanceBusiness::APP_DYNAMIC_START_AUTOMATIC); }, 156,
       BytesOf<int32_t>(1)},
      {"back-weighing tare container", 26, [](S& s) { s.setBackWeighingTareContainer(false); }, 152, {0}},
      {"back-weighing difference units", 26, [](S& s) { s.setBackWeighingDifferenceUnit(0x06); }, 153, {0x06}},
      {"back-weighing decimals", 26,
       [](S& s) { s.setBackWeighingDecimalPlaces(BalanceBusiness::APP_DECIMAL_PLACES_3); }, 156, BytesOf<int32_t>(3)},
      {"samples", 9, [](S& s) { s.setDifferentialWeighingSampleNumber(12); }, 152, {12}},
      {"back-weighings", 9, [](S& s) { s.setDifferentialWeighingBackWeighingNumber(3); }, 153, {3}},
      {"sequence", 9,
       [](S& s) { s.setDifferentialWeighingWeighSequence(BalanceBusiness::APP_DIFFERENTIAL_INITIAL_WEIGHTS_FIRST); },
       156, BytesOf<int32_t>(0)},
      {"differential tare container", 9, [](S& s) { s.setDifferentialWeighingTareContainer(false); }, 160, {0}},
      {"spill correction", 9, [](S& s) { s.setDifferentialWeighingSpillCorrection(false); }, 161, {0}},
      {"differential difference units", 9, [](S& s) { s.setDifferentialWeighingDifferenceUnit(0x1E); }, 162, {0x1E}},
      {"differential decimals", 9,
       [](S& s) { s.setDifferentialWeighingDecimalPlaces(BalanceBusiness::APP_DECIMAL_PLACES_1); }, 164,
       BytesOf<int32_t>(1)},
      {"check threshold on", 11, [](S& s) { s.set_CheckWeighingThresholdOn(false); }, 224, {0}},
      {"check threshold empty", 11, [](S& s) { s.set_CheckWeighingThresholdEmpty(false); }, 225, {0}},
      {"secondary unit on", 11, [](S& s) { s.setSecondaryUnitOnOffStates(false); }, 105, {0}},
      {"statistics manual mode", 11, [](S& s) { s.setStatisticsManualMode(false); }, 106, {0}},
      {"capture mode", 11, [](S& s) { s.setCaptureMode(BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS); }, 112,
       BytesOf<uint32_t>(4)},
      {"automatic zero value", 11, [](S& s) { s.setAutomaticZeroValue("0.02"); }, 118, Field("0.02", 18)},
      {"acceptance range", 11, [](S& s) { s.setStatisticsAcceptanceRange(5); }, 146, BytesOf<uint16_t>(5)},
      {"liquid name", 7, [](S& s) { s.set_DensityAuxiliaryLiquidName("Ethanol"); }, 164, Field("Ethanol", 92)},
      {"density unit", 7, [](S& s) { s.set_DensityUnit(3); }, 96, BytesOf<uint32_t>(3)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The doubles are reset and the row's application is recorded anew, so the edit of the
    // previous row cannot show up in this one and the expected bytes can again be built from the
    // plain pattern.
    doubles.Reset();
    Record(row.application);
    calls.Clear();
    const uint16_t id = StorageOf(row.application).main;
    auto* snapshot = Open<S>(HMI::SettingsType_E_Application, row.application);
    ASSERT_NE(snapshot, nullptr);
    row.edit(*snapshot);
    ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
    Bytes expected = Pattern(id, BalanceBusiness::BALTypes::kSize);
    // Exactly one field is replaced in the pattern. For "reference pieces" these are the bytes 228
    // and 229, and the bytes before and after them have to keep their pattern values.
    std::copy(row.field.begin(), row.field.end(), expected.begin() + static_cast<std::ptrdiff_t>(row.at));
    // The pattern is built with the full kSize, but the comparison stops at the length this
    // application's record has in the store, which differs from one application to another.
    const size_t length = StorageOf(row.application).length;
    EXPECT_EQ(Bytes(Item(id).begin(), Item(id).begin() + length), Bytes(expected.begin(), expected.begin() + length));
  }
}

// Texts are kept up to their field's width in bytes of UTF-8 and never cut inside a
// character; the rest of the field is cleared.
TEST_F(ApplicationSettingSnapshot, TextsAreCutOnAWholeCharacter) {
  const std::string ae = "\xC3\x84";        // Ä, two bytes
  const std::string euro = "\xE2\x82\xAC";  // €, three bytes
  using S = SCR_ApplicationSettingSnapshot_C;
  using A = SCR_AdjustmentTestSettingSnapshot_C;
  // The accessors take the base snapshot so that one loop can serve both areas. Rows that need a
  // derived class cast the reference, and such a cast throws std::bad_cast if Open returned
  // another type. As an example of kept: eight two-byte characters make 16 bytes, so a 15-byte
  // field holds seven of them, 14 bytes, and leaves the last byte unused.
  const struct Row {
    const char* name;
    uint32_t application;
    HMI::SettingsType_E area;
    std::function<void(HMI::SCR_ContextualSettingSnapshot_C&, const std::string&)> set;
    std::function<std::string(HMI::SCR_ContextualSettingSnapshot_C&)> get;
    std::string text;
    std::string kept;
  } rows[] = {
      {"external nominal weight, 15 bytes", 40, HMI::SettingsType_E_AdjustmentTest,
       [](auto& s, const std::string& t) { dynamic_cast<A&>(s).setExternalNominalWeight(t); },
       [](auto& s) { return dynamic_cast<A&>(s).getExternalNominalWeight(); }, Repeat(ae, 8), Repeat(ae, 7)},
      {"internal control limit, 15 bytes", 41, HMI::SettingsType_E_AdjustmentTest,
       [](auto& s, const std::string& t) { dynamic_cast<A&>(s).setControlLimit(1, t); },
       [](auto& s) {
         // This getter hands its text out through a parameter, so the row needs a local string to
         // return it in the same form as the other getters.
         std::string limit;
         dynamic_cast<A&>(s).getControlLimit(1, limit);
         return limit;
       },
       Repeat(euro, 6), Repeat(euro, 5)},
      {"piece weight, 15 bytes", 1, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) { dynamic_cast<S&>(s).setPieceWeight(t); },
       [](auto& s) { return dynamic_cast<S&>(s).getPieceWeight(); }, "1" + Repeat(ae, 8), "1" + Repeat(ae, 7)},
      {"automatic zero value, 14 bytes", 1, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) { s.setAutomaticZeroValue(t); },
       [](auto& s) { return s.getAutomaticZeroValue(); }, "1" + Repeat(ae, 7), "1" + Repeat(ae, 6)},
      {"preset tare value, 14 bytes", 1, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) { s.setPresetTareValue(t); }, [](auto& s) { return s.getPresetTareValue(); },
       "12345678901234567", "12345678901234"},
      {"liquid name, 91 bytes", 7, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) { s.set_DensityAuxiliaryLiquidName(t); },
       [](auto& s) { return s.get_DensityAuxiliaryLiquidName(); }, "a" + Repeat(ae, 46), "a" + Repeat(ae, 45)},
      {"identification label, 100 bytes", 1, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) { s.set_TaskIdentificationLabel(0, t); },
       [](auto& s) { return s.get_TaskIdentificationLabel(0); }, Repeat(euro, 50), Repeat(euro, 33)},
      {"identification default value, 800 bytes", 1, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) { s.set_FixSampleIdentificationDefaultValue(t); },
       [](auto& s) { return s.get_FixSampleIdentificationDefaultValue(); }, Repeat(ae, 401), Repeat(ae, 400)},
      {"a short text leaves nothing of a longer one", 1, HMI::SettingsType_E_Application,
       [](auto& s, const std::string& t) {
         // The longer text goes in first. If the setter overwrote just the bytes of the new text,
         // "ID" would be read back as "IDnger label".
         s.set_TaskIdentificationLabel(1, "longer label");
         s.set_TaskIdentificationLabel(1, t);
       },
       [](auto& s) { return s.get_TaskIdentificationLabel(1); }, "ID", "ID"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.Reset();
    Record(row.application);
    calls.Clear();
    auto* snapshot = Open(row.area, row.application);
    ASSERT_NE(snapshot, nullptr);
    row.set(*snapshot, row.text);
    // The text is read back from the snapshot in memory; nothing is saved in this test. The cut
    // therefore has to happen in the setter, not on the way to the store.
    EXPECT_EQ(row.get(*snapshot), row.kept);
    EXPECT_TRUE(snapshot->isModified());
    // Drops the edited snapshot, which is still modified, before the next row opens one for
    // another application or area.
    Manager()->dropParameterSnapshotArray();
  }
}

}  // namespace
