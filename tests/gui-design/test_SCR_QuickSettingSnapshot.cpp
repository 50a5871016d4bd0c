// The quick settings snapshot through the snapshot manager: setters that change
// nothing leave it unmodified, a drop puts the hardware back to the loaded copy (the
// chamber light dark when it was off) in its order, and the item round-trips on the
// sandbox's store.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainSettingSnapshotFixture.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using BalanceBusiness::BeepVolume;
using BalanceBusiness::GlimbarColor;
using HMI::SCR_QuickSettingSnapshot_C;

// Loads a canned 20-byte quick settings record into a snapshot, edits it through the setters and
// checks what reaches the store and the recorded hardware calls. The fixture lays the record out
// byte by byte, so the values passed to setters and expected in calls make sense only against that
// layout. A test has to answer or store the item before it opens the snapshot, since opening is
// what loads it. Control then goes to a commit, checked through the write list or the stored
// bytes, or to a discard, checked through the recorded calls.
constexpr uint16_t kItem = 60024;

class SCR_QuickSettingSnapshot : public MainSettingSnapshots {
 protected:
  // The snapshot returned is level 1 unless a test asks for a deeper one; level 2 is needed where
  // an edit has to be saved down into level 1.
  SCR_QuickSettingSnapshot_C* OpenQuick(unsigned char top = 1) {
    return Open<SCR_QuickSettingSnapshot_C>(HMI::SettingsType_E_QuickSetting, top);
  }
  // screen 5, chamber light 60 % and its switch, volume 2, the beeps, status light on,
  // colour, brightness 3.
  static Bytes Quick(uint8_t lightOn, int32_t colour) {
    Bytes bytes(20, 0);
    bytes[0] = 5;
    bytes[1] = 60;
    bytes[2] = lightOn;
    bytes[4] = 2;
    bytes[8] = bytes[9] = bytes[10] = 1;
    bytes[11] = 1;
    // The colour fills four bytes, 12 to 15, and is copied whole because a byte buffer offers no
    // int32_t to assign through.
    std::memcpy(bytes.data() + 12, &colour, sizeof colour);
    bytes[16] = 3;
    return bytes;
  }
};

// The ten values equal those in Quick(1, 0): level 5 in byte 0, 60 percent in byte 1, volume 2 in
// byte 4 and so on. If that record changes, these calls must change with it, or a setter will
// rightly mark the snapshot.
TEST_F(SCR_QuickSettingSnapshot, SettersWithTheCurrentValueLeaveItUnmodifiedAndConfirmStoresNothing) {
  Answer(kItem, Quick(1, 0));
  auto* snapshot = OpenQuick();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setScreenBrightness(5);
  snapshot->SetWeighingChamberLightBrightness(60);
  snapshot->setWeighingChamberLightBrightnessOn(true);
  snapshot->setBeepsVolume(BalanceBusiness::BEEP_VOLUME_MEDIUM);
  snapshot->setStabilityBeep(true);
  snapshot->setFeedbackBeep(true);
  snapshot->setKeyBeep(true);
  snapshot->setGlimbarColor(BalanceBusiness::GLIMBAR_COLOR_WITH_GREEN);
  snapshot->setGlimbarOnOff(true);
  snapshot->setGlimbarBrightness(3);
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{});

  // Each setter with another value marks it.
  struct Row {
    const char* what;
    std::function<void(SCR_QuickSettingSnapshot_C&)> change;
  };
  // The rows use the same ten setters as above, each with a value that differs from the record,
  // for example 6 against 5. A new setter belongs in both lists.
  const Row rows[] = {
      {"screen", [](auto& s) { s.setScreenBrightness(6); }},
      {"chamber light", [](auto& s) { s.SetWeighingChamberLightBrightness(40); }},
      {"chamber light switch", [](auto& s) { s.setWeighingChamberLightBrightnessOn(false); }},
      {"volume", [](auto& s) { s.setBeepsVolume(BalanceBusiness::BEEP_VOLUME_HIGH); }},
      {"stability beep", [](auto& s) { s.setStabilityBeep(false); }},
      {"feedback beep", [](auto& s) { s.setFeedbackBeep(false); }},
      {"key beep", [](auto& s) { s.setKeyBeep(false); }},
      {"colour", [](auto& s) { s.setGlimbarColor(BalanceBusiness::GLIMBAR_COLOR_WITHOUT_GREEN); }},
      {"status light", [](auto& s) { s.setGlimbarOnOff(false); }},
      {"status light brightness", [](auto& s) { s.setGlimbarBrightness(1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Opening again for each row ties the mark to that row's single change.
    auto* fresh = OpenQuick();
    ASSERT_NE(fresh, nullptr);
    row.change(*fresh);
    EXPECT_TRUE(fresh->isModified());
  }
}

TEST_F(SCR_QuickSettingSnapshot, ADropPutsTheHardwareBackToTheLoadedCopyInOrder) {
  struct Row {
    const char* what;
    uint8_t lightOn;
    int32_t colour;
    Strings restored;
  };
  // Both records carry 60 percent, but with the switch byte at 0 the expected command is 0. Colour
  // 0 maps to green on (1) and colour 1 to green off (0), so the two numbers run opposite ways.
  const Row rows[] = {
      {"chamber light on, green",
       1,
       0,
       {"SetScreenBrightness 5", "SetWeighingChamberLightBrightness 60", "SetBeepsVolume 2", "SetGlimbarOnOff 1",
        "SetGlimbarBrightness 3", "SetGlimbarGreenOnOff 1"}},
      {"chamber light off, no green",
       0,
       1,
       {"SetScreenBrightness 5", "SetWeighingChamberLightBrightness 0", "SetBeepsVolume 2", "SetGlimbarOnOff 1",
        "SetGlimbarBrightness 3", "SetGlimbarGreenOnOff 0"}},
  };
  doubles.settings.recordPeripherals = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Answer(kItem, Quick(row.lightOn, row.colour));
    auto* snapshot = OpenQuick();
    ASSERT_NE(snapshot, nullptr);
    // The screens preview these on the hardware.
    snapshot->setScreenBrightness(9);
    snapshot->SetWeighingChamberLightBrightness(90);
    snapshot->setGlimbarOnOff(false);
    // Cleared after the edits so that the list holds the restoring calls alone; comparing whole
    // lists then also fixes their order.
    calls.Clear();
    Manager()->discardCurrentParameterData();
    EXPECT_EQ(calls.StartingWithAny({"Set"}), row.restored);
    EXPECT_EQ(At<SCR_QuickSettingSnapshot_C>(1), nullptr);
  }
}

TEST_F(SCR_QuickSettingSnapshot, AnEditSavedDownADepthIsNotWhatADropRestores) {
  doubles.settings.recordPeripherals = true;
  Answer(kItem, Quick(1, 0));
  auto* deep = OpenQuick(2);
  ASSERT_NE(deep, nullptr);
  deep->setScreenBrightness(9);
  // Saving must come before the level is decreased: it carries the 9 from level 2 down to level 1,
  // where the check below finds it.
  ASSERT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  Manager()->decreaseSnapshotLevel();
  auto* one = At<SCR_QuickSettingSnapshot_C>(1);
  ASSERT_NE(one, nullptr);
  unsigned char level = 0;
  one->getScreenBrightness(level);
  EXPECT_EQ(level, 9);
  EXPECT_TRUE(one->isModified());
  calls.Clear();
  Manager()->discardCurrentParameterData();
  // Level 1 holds 9, yet the drop sends 5. The snapshot therefore has to keep the loaded values
  // apart from the edited ones, even after a save from a deeper level.
  EXPECT_EQ(calls.Starting("SetScreenBrightness"), Strings{"SetScreenBrightness 5"});
}

TEST_F(SCR_QuickSettingSnapshot, AnUnreadRecordIsNeitherStoredNorPutOnTheHardware) {
  doubles.settings.recordPeripherals = true;
  Answer(kItem, Quick(1, 0));
  // The refusal has to be set before opening, where the read takes place. The snapshot still
  // exists afterwards and takes edits, but neither a commit nor a discard may use its contents.
  doubles.settings.refusedReads.insert(kItem);
  auto* snapshot = OpenQuick();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setScreenBrightness(9);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  EXPECT_EQ(Writes(), Strings{});
  Manager()->discardCurrentParameterData();
  EXPECT_EQ(calls.StartingWithAny({"SetScreen", "SetGlimbar", "SetBeeps", "SetWeighing"}), Strings{});
}

TEST_F(SCR_QuickSettingSnapshot, TheItemRoundTripsOnTheStoreWithOneFieldEdited) {
  const Bytes before = Pattern(kItem, 20);
  Store(kItem, before);
  auto* snapshot = OpenQuick();
  ASSERT_NE(snapshot, nullptr);
  // The sum is an int, so it is cast back to a byte here and in the expected bytes; both wrap
  // alike, 255 to 0.
  snapshot->setGlimbarBrightness(static_cast<unsigned char>(before[16] + 1));
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  // Comparing all 20 bytes shows that those no setter touched, gaps in the layout included, come
  // back as they were stored.
  Bytes expected = before;
  expected[16] = static_cast<uint8_t>(before[16] + 1);
  EXPECT_EQ(Stored(kItem, 20), expected);
}

}  // namespace
}  // namespace SnapshotTest
