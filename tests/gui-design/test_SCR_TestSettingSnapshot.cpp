// The routine-test settings snapshot: each test's views into its own record, the test
// point texts refused whole when too long, the limit texts emptied by another unit and
// the schedule, against recorded writes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContextualSnapshotFixture.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

namespace {

using namespace SnapshotTest;
using HMI::SCR_TestSettingSnapshot_C;
using TestSettingSnapshot = ContextualSnapshots;

// The field's bytes as the recorded write of the test's record left them.
Bytes Slice(const Bytes& record, size_t at, size_t width) {
  // The range is half open and unchecked, so at + width must not pass the end of record.
  // Slice(record, 152, 2) returns the bytes 152 and 153.
  return Bytes(record.begin() + static_cast<std::ptrdiff_t>(at),
               record.begin() + static_cast<std::ptrdiff_t>(at + width));
}

// Each row runs its lambda on a record set up anew, so no row depends on the edits of the one
// before it.
TEST_F(TestSettingSnapshot, EdgeCasesOfTheTestViews) {
  using S = SCR_TestSettingSnapshot_C;
  const struct Row {
    const char* name;
    uint32_t application;
    std::function<void(TestSettingSnapshot&, S&)> run;
  } rows[] = {
      {"repeatability: test point 2 does nothing, the tare container is the test's own", 30,
       [](TestSettingSnapshot& t, S& s) {
         EXPECT_EQ(s.getNominalUnit(2), 0u);
         s.setNominalUnit(3, 2);
         s.setNominalWeight("50", 2);
         s.setWarningLimitOnOff(true, 2);
         // The text is filled beforehand because the getter answers for a missing test point by
         // leaving its argument alone. Starting from an empty text, that could not be told from a
         // weight that was emptied.
         std::string weight = "unchanged";
         s.getNominalWeight(2, weight);
         EXPECT_EQ(weight, "unchanged");
         EXPECT_FALSE(s.getTP2OnOff());
         EXPECT_FALSE(s.isModified());
         s.setTareContainerOnOff(false);
         EXPECT_FALSE(s.getTareContainerOnOff());
         s.setNumberOfRepetitions(10);
         EXPECT_TRUE(s.isModified());
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         EXPECT_EQ(Slice(t.Item(61115), 152, 2), (Bytes{10, 0}));
         // 154 + 98 = 252 is the end of the record, so everything behind the two edited bytes must
         // still hold the recorded pattern. A write there by one of the calls for test point 2
         // would show.
         EXPECT_EQ(Slice(t.Item(61115), 154, 98), Slice(Pattern(61115, 252), 154, 98));
       }},
      {"eccentricity: the tare container changes nothing and sets no flag", 31,
       [](TestSettingSnapshot&, S& s) {
         const auto before = s.getEccentricityTestData();
         s.setTareContainerOnOff(true);
         s.setNumberOfRepetitions(3);
         s.setTP2OnOff(true);
         EXPECT_FALSE(s.getTareContainerOnOff());
         EXPECT_FALSE(s.isModified());
         const auto after = s.getEccentricityTestData();
         // Comparing the raw bytes of the two copies also covers the fields that are not read one
         // by one here.
         EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
       }},
      {"the control/warning unit: the same unit keeps the limits, another empties both", 29,
       [](TestSettingSnapshot& t, S& s) {
         // The unit comes before the limits: a change of unit empties both texts, so the other
         // order could lose them.
         s.setControlWarningUnit(27, 1);
         s.setControlLimit("0.2", 1);
         s.setWarningLimit("0.1", 1);
         s.setControlWarningUnit(27, 1);
         std::string control;
         std::string warning;
         s.getControlLimit(1, control);
         s.getWarningLimit(1, warning);
         EXPECT_EQ(control, "0.2");
         EXPECT_EQ(warning, "0.1");
         s.setControlWarningUnit(0, 1);
         s.getControlLimit(1, control);
         s.getWarningLimit(1, warning);
         EXPECT_EQ(control, "");
         EXPECT_EQ(warning, "");
         EXPECT_EQ(s.getControlWarningUnit(1), 0u);
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         // The change of unit clears the two 16-byte texts to their last byte, 178 to 209 in the
         // record, and not just their first character. The unit itself lies at 212.
         EXPECT_EQ(Slice(t.Item(61113), 152 + 26, 32), Bytes(32, 0));  // both limit fields whole
         EXPECT_EQ(Slice(t.Item(61113), 152 + 60, 4), BytesOf<uint32_t>(0));
       }},
      {"a nominal weight of 16 characters is refused with the length and its terminator", 29,
       [](TestSettingSnapshot&, S& s) {
         std::string before;
         s.getNominalWeight(1, before);
         // 16 characters and the terminator need 17 bytes, one more than is accepted. The text is
         // refused as a whole and not cut short, which the unchanged weight and the unset flag
         // show further down.
         std::string log = BusinessTest::Captured([&] { s.setNominalWeight("1234567890123456", 1); });
         EXPECT_NE(log.find("###the test weight name is oversize = 17"), std::string::npos) << log;
         // Bytes count: eight two-byte characters are refused whole as well.
         log = BusinessTest::Captured(
             [&] { s.setControlLimit("\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", 2); });
         EXPECT_NE(log.find("###the test weight limit is oversize = 17"), std::string::npos) << log;
         std::string after;
         s.getNominalWeight(1, after);
         EXPECT_EQ(after, before);
         EXPECT_FALSE(s.isModified());
         // 15 characters and the terminator make exactly 16 bytes, the longest text accepted.
         s.setNominalWeight("123456789012345", 1);
         s.getNominalWeight(1, after);
         EXPECT_EQ(after, "123456789012345");
       }},
      {"the sensitivity test's second point, tare container and schedule at their places", 29,
       [](TestSettingSnapshot& t, S& s) {
         s.setTP2OnOff(false);
         s.setNominalWeight("200", 2);
         s.setSelectedTestWeightIndex(4, 2);
         s.setTareContainerOnOff(false);
         s.setFailureHandlingTimes(2);
         // Only the hour and the minute are kept: 9, 30, 15, 20 reads back with second 0 and is
         // stored as the bytes 9, 30, 0, 0.
         Utilities::SYS_Time_ST start{9, 30, 15, 20};
         s.setTestScheduleStartTime(start);
         s.setTestScheduleReminderTime(6);
         s.setTestScheduleFrequency(BalanceBusiness::SCHEDULING_FREQUENCY_MONTHLY);
         EXPECT_EQ(s.getTestScheduleStartTime().second, 0);
         ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
         const Bytes& record = t.Item(61113);
         EXPECT_EQ(record[216], 0);
         // All 16 bytes are compared, so the field must be zero behind the three digits, with
         // nothing left of its earlier content.
         EXPECT_EQ(Slice(record, 220, 16), (Bytes{'2', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
         EXPECT_EQ(record[220 + 24], 4);
         EXPECT_EQ(record[285], 2);
         EXPECT_EQ(record[286], 0);
         EXPECT_EQ(Slice(record, 288 + 4, 4), BytesOf<uint32_t>(3));
         EXPECT_EQ(Slice(record, 288 + 8, 4), (Bytes{9, 30, 0, 0}));
         EXPECT_EQ(Slice(record, 288 + 22, 2), BytesOf<uint16_t>(6));
       }},
      {"an application that is no routine test has no views", 1,
       [](TestSettingSnapshot&, S& s) {
         // With no view to write to, the setters must return without an edit, and the getter
         // answers false.
         s.setFailureHandlingOnOff(true);
         s.setTestScheduleOnOff(true);
         s.setNominalWeight("1", 1);
         EXPECT_FALSE(s.isTestScheduleOn());
         EXPECT_FALSE(s.isModified());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.Reset();
    Record(row.application);
    calls.Clear();
    auto* snapshot = Open<SCR_TestSettingSnapshot_C>(HMI::SettingsType_E_RoutineTest, row.application);
    ASSERT_NE(snapshot, nullptr);
    // A failing ASSERT inside the lambda leaves only the lambda, so the snapshots are still
    // dropped before the next row opens its own.
    row.run(*this, *snapshot);
    Manager()->dropParameterSnapshotArray();
  }
}

// The views follow each load: a copy at level 2 edits its own record, which the save
// hands down to level 1.
TEST_F(TestSettingSnapshot, ACopyEditsItsOwnRecord) {
  Record(29);
  auto* two = Open<SCR_TestSettingSnapshot_C>(HMI::SettingsType_E_RoutineTest, 29, 2);
  auto* one = At<SCR_TestSettingSnapshot_C>(1);
  ASSERT_NE(two, nullptr);
  ASSERT_NE(one, nullptr);
  two->setNumberOfRepetitions(1);  // not the sensitivity test's
  two->setFailureHandlingTimes(7);
  // The recorded value must differ from 7, or the check after the save could not tell an edit
  // handed down from the old content.
  EXPECT_NE(one->getFailureHandlingTimes(), 7);
  ASSERT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(one->getFailureHandlingTimes(), 7);
  EXPECT_TRUE(one->isModified());
}

}  // namespace
