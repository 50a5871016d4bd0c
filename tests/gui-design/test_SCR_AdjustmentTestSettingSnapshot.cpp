// The adjustment settings snapshot: the internal adjustment's fields only for selector
// 1, the fixed answers of any other selector, the refused time slots, the error
// management that changes only on a new value, and the external adjustment's texts.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContextualSnapshotFixture.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"

namespace {

using namespace SnapshotTest;
using HMI::SCR_AdjustmentTestSettingSnapshot_C;
using AdjustmentTestSettingSnapshot = ContextualSnapshots;

// The selector is the first argument of the limit, schedule and weekday methods. The rows share
// one loop: it opens a new snapshot for the row's application, lets the row's function call
// setters and save, and compares the bytes that reached the settings item.
TEST_F(AdjustmentTestSettingSnapshot, EdgeCasesOfTheAdjustmentViews) {
  using S = SCR_AdjustmentTestSettingSnapshot_C;
  // Application 41 works on record 61116, the internal adjustment, and application 40 on record
  // 61117, the external one.
  const struct Row {
    const char* name;
    uint32_t application;
    std::function<void(AdjustmentTestSettingSnapshot&, S&)> run;
  } rows[] = {
      {"error management set to its stored value sets no flag", 41,
       [](AdjustmentTestSettingSnapshot& t, S& s) {
         EXPECT_TRUE(s.getErrorManagementOnOff());  // the pattern's byte is not zero
         // The setter compares with the stored value first, so true over a nonzero byte leaves the
         // snapshot unmodified and false is the first real change.
         s.setErrorManagementOnOff(true);
         EXPECT_FALSE(s.isModified());
         s.setErrorManagementOnOff(false);
         EXPECT_TRUE(s.isModified());
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(t.Item(61116)[188], 0);
       }},
      {"another selector: fixed answers, and setters that set the flags but change nothing", 41,
       [](AdjustmentTestSettingSnapshot& t, S& s) {
         // Selector 0 gets the constant 255, while selector 1 reads byte 209 of the record.
         EXPECT_EQ(s.getTestScheduleWeekdaySelectedList(0), 255);
         EXPECT_EQ(s.getTestScheduleWeekdaySelectedList(1), Pattern(61116, 212)[209]);
         EXPECT_TRUE(s.getControlLimitOnOff(0));
         EXPECT_TRUE(s.getWarningLimitOnOff(2));
         EXPECT_FALSE(s.getAdjustmentSheduleOnOff(0));
         EXPECT_TRUE(s.getAdjustmentSheduleOnOff(1));
         EXPECT_FALSE(s.getTimeOnOff(0, 1));
         // The getter fills an output text, so a preset value shows that selector 0 leaves the
         // caller's string untouched.
         std::string limit = "unchanged";
         s.getControlLimit(0, limit);
         EXPECT_EQ(limit, "unchanged");
         // The modified flag goes up although no byte changes, so SaveDown still writes, and the
         // record must come out equal to the pattern.
         s.setControlLimitOnOff(0, false);
         s.setTestScheduleWeekdaySelectedList(0, 0);
         s.setControlLimit(0, "1.0");
         s.setTimeOnOff(2, 0, false);
         EXPECT_TRUE(s.isModified());
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(t.Writes().size(), 2u);  // the settings record and the profile assignment
         EXPECT_EQ(Bytes(t.Item(61116).begin(), t.Item(61116).begin() + 212), Pattern(61116, 212));
       }},
      {"slot 3 and slot -1 are refused; the getters answer their defaults", 41,
       [](AdjustmentTestSettingSnapshot& t, S& s) {
         const Utilities::SYS_Time_ST time{7, 45, 0, 0};
         // Valid slots are 0 to 2. A refused call leaves a log line naming the function and the
         // slot, and must not raise the modified flag.
         std::string log = BusinessTest::Captured([&] {
           s.setTime(3, time);
           s.setTimeOnOff(1, 3, false);
           s.setTime(-1, time);
         });
         EXPECT_NE(log.find("time slot is invalid, fun: setTime, slot: 3"), std::string::npos) << log;
         EXPECT_NE(log.find("time slot is invalid, fun: setTimeOnOff, slot: 3"), std::string::npos) << log;
         EXPECT_NE(log.find("time slot is invalid, fun: setTime, slot: -1"), std::string::npos) << log;
         EXPECT_FALSE(s.isModified());
         EXPECT_EQ(s.getTime(3).hour, 0);
         EXPECT_FALSE(s.getTimeOnOff(1, 3));
         // Slot 2 is the last valid one. setTime takes just the slot, while setTimeOnOff takes the
         // selector before it.
         s.setTime(2, time);
         s.setTimeOnOff(1, 2, false);
         EXPECT_EQ(s.getTime(2).minute, 45);
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         // Slot 2 is bytes 204 to 208: its switch, then the time.
         EXPECT_EQ(Bytes(t.Item(61116).begin() + 204, t.Item(61116).begin() + 209), (Bytes{0, 7, 45, 0, 0}));
         // Byte 209, the weekday list, follows slot 2 directly, so a time written one byte too far
         // would show here.
         EXPECT_EQ(t.Item(61116)[209], Pattern(61116, 212)[209]);
       }},
      {"the internal adjustment's switches at their places", 41,
       [](AdjustmentTestSettingSnapshot& t, S& s) {
         // Eight switches go to false and eight single bytes must become 0. The warning limit
         // between them is a text and is checked separately.
         s.setAsFoundOnOff(false);
         s.setAsLeftOnOff(false);
         s.setControlLimitOnOff(1, false);
         s.setWarningLimit(1, "0.5");
         s.setAutomaticAdjustOnOff(false);
         s.setTemperature(false);
         s.setLeveling(false);
         s.setPowerOn(false);
         s.setAdjustmentSheduleOnOff(1, false);
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         // Starting from the whole pattern also proves that the bytes no setter addressed keep
         // their values.
         Bytes expected = Pattern(61116, 212);
         for (size_t at : {152u, 153u, 154u, 189u, 190u, 191u, 192u, 193u}) expected[at] = 0;
         const std::string warning = "0.5";
         // The text field spans bytes 156 to 171. "0.5" takes the first three and the other 13
         // must be zero, so nothing of a longer old text survives.
         std::fill(expected.begin() + 156, expected.begin() + 172, 0);
         std::copy(warning.begin(), warning.end(), expected.begin() + 156);
         EXPECT_EQ(Bytes(t.Item(61116).begin(), t.Item(61116).begin() + 212), expected);
       }},
      {"the external adjustment: its unit without a range test, its test weight, no internal fields", 40,
       [](AdjustmentTestSettingSnapshot& t, S& s) {
         // With application 40 the internal setters do nothing and leave the flag down, unlike a
         // foreign selector under application 41, which raises it.
         s.setAsFoundOnOff(false);
         s.setTime(0, Utilities::SYS_Time_ST{1, 2, 0, 0});
         EXPECT_FALSE(s.getAsFoundOnOff());
         EXPECT_EQ(s.getTestScheduleWeekdaySelectedList(0), 0);
         EXPECT_FALSE(s.isModified());
         s.setExternalNominalUnit(40);
         s.setExternalSelectedTestWeightIndex(3);
         // Eight characters of two bytes each make 16 bytes, which would fill the field to its
         // end. The eighth is dropped whole, leaving 14 bytes of text and two zeros.
         s.setExternalNominalWeight("\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84");
         EXPECT_EQ(s.getExternalNominalWeight(), "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84");
         EXPECT_EQ(s.getExternalNominalUnit(), 40u);
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         const Bytes& record = t.Item(61117);
         EXPECT_EQ(record[152], 3);
         // Seven whole characters, then the field cleared: never half a character.
         EXPECT_EQ(Bytes(record.begin() + 153, record.begin() + 169),
                   (Bytes{0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0, 0}));
         EXPECT_EQ(Bytes(record.begin() + 172, record.begin() + 176), BytesOf<uint32_t>(40));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The doubles are reset before the record is set up, and the call log is emptied after it, so
    // a row starts without traces of the setup or of the row before.
    doubles.Reset();
    Record(row.application);
    calls.Clear();
    auto* snapshot = Open<SCR_AdjustmentTestSettingSnapshot_C>(HMI::SettingsType_E_AdjustmentTest, row.application);
    ASSERT_NE(snapshot, nullptr);
    row.run(*this, *snapshot);
    // A fatal assertion inside a row leaves just that row's function, so the snapshot is still
    // dropped here before the next row opens its own.
    Manager()->dropParameterSnapshotArray();
  }
}

}  // namespace
